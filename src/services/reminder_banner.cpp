/*
 * Builds the banner once and reuses it for each reminder. tick() advances the age and, once the
 * visible time is over, takes the next waiting reminder from the notification service; apply()
 * then turns the age into opacity. The age is the only state of the fade, so show() restarts it by
 * setting zero. It runs on unscaled time, so changing the game's time scale does not hold a banner
 * up.
 */
#include "services/reminder_banner.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "ui/order.hpp"
#include "ui/palette.hpp"
#include "ui/widgets.hpp"

namespace hx {

void ReminderBanner::ensure(Engine& engine) {
  Scene& kept = engine.persistentScene();
  if (kept.findComponent<ReminderBanner>()) return;
  kept.create("ReminderBanner").add<ReminderBanner>();
}

void ReminderBanner::onCreate() {
  Scene& s = scene();
  // Over the title, clear of the balances and the energy bar.
  GameObject& root = ui::node(s, "ReminderBannerBox", {0.0f, 580.0f}, &object());
  auto& back = root.add<FillImage>();
  back.size = {1000.0f, 230.0f};
  back.color = Color::rgb(0x140F2E, 0.96f);
  back.back = back.color;
  back.order = ui::order::kToast;
  back_ = back;
  // A bright strip inside the left end, the banner's accent.
  auto& edge = ui::node(s, "ReminderBannerEdge", {-440.0f, 0.0f}, &root).add<FillImage>();
  edge.size = {14.0f, 150.0f};
  edge.color = palette::lime;
  edge.back = palette::lime;
  edge.order = ui::order::kToast + 1;
  edge_ = edge;
  title_ = ui::label(s, {.name = "ReminderTitle", .at = {10.0f, 45.0f}, .px = 56.0f, .color = palette::lime,
                         .size = {920.0f, 72.0f}, .glow = true, .parent = &root, .order = ui::order::kToast + 2});
  text_ = ui::label(s, {.name = "ReminderText", .at = {10.0f, -50.0f}, .px = 40.0f, .color = palette::white,
                        .size = {920.0f, 56.0f}, .parent = &root, .order = ui::order::kToast + 2});
  // The age starts at 1e9, far past the visible time, so this makes every part transparent and
  // lets the first tick take a reminder at once.
  apply();
}

void ReminderBanner::show(const LocalNotification& n) {
  if (Label* l = title_.get()) l->text = n.title;
  if (Label* l = text_.get()) l->text = n.text;
  age_ = 0.0f;
}

void ReminderBanner::tick() {
  age_ += engine().time().unscaledDeltaTime();
  // The next reminder waits until this one has faded out.
  if (age_ >= kVisibleSeconds)
    if (auto next = engine().notifications().takeBanner()) show(*next);
  apply();
}

void ReminderBanner::apply() {
  // The lower of two ramps wins: age 0.1 gives 0.4 from the fade-in, 0.25 to 3.5 gives full
  // opacity, and 3.75 gives 0.5 from the fade-out.
  const float fadeIn = std::min(1.0f, age_ / 0.25f);
  const float fadeOut = std::clamp((kVisibleSeconds - age_) / 0.5f, 0.0f, 1.0f);
  const float a = std::min(fadeIn, fadeOut);
  for (FillImage* f : {back_.get(), edge_.get()})
    if (f) f->alpha = a;
  for (Label* l : {title_.get(), text_.get()})
    if (l) l->alpha = a;
}

}  // namespace hx
