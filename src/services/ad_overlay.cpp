/*
 * Draws the running ad video as a full-screen layer built once in the kept scene and hidden
 * between videos. Each tick asks the ad service for the current video. With none, the screen goes
 * off and the no-reward flag is cleared; with one, the texts are matched to language and reward,
 * then the picture is set. Everything that moves or fades is computed from the seconds played, so
 * no animation state carries over from one video to the next.
 */
#include "services/ad_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "services/ad_texts.hpp"
#include "ui/order.hpp"
#include "ui/palette.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Above everything a scene draws.
constexpr int kOrder = ui::order::kOverlay;

// Orbit and radius are canvas lengths, the orbit measured from the sun's centre. A negative speed
// turns the planet the other way.
struct Planet {
  float orbit;
  float radius;
  Color color;
  float degreesPerSecond;
};
// The size has to match planets_, since one index walks both: a fourth planet here alone would
// write past that array.
constexpr std::array<Planet, 3> kPlanets{{
    {210.0f, 34.0f, palette::cyan, 95.0f},
    {320.0f, 48.0f, palette::magenta, -60.0f},
    {430.0f, 28.0f, palette::lime, 38.0f},
}};

// Returns the sprite so that callers can add glow or reach its object to place it; a new circle
// stays at the parent's origin until then.
Sprite& canvasCircle(Scene& s, const std::string& name, GameObject& parent, float radius, Color c, int order,
                     float stroke = 0.0f) {
  GameObject& o = s.create(name, &parent);
  auto& sprite = o.add<Sprite>(CircleShape{{0.0f, 0.0f}, radius}, c, order);
  sprite.space = Space::Canvas;
  sprite.layers[0].stroke = stroke;
  return sprite;
}

}  // namespace

// Looks for the component before creating it, so repeated calls leave a single overlay.
void AdOverlay::ensure(Engine& engine) {
  Scene& kept = engine.persistentScene();
  if (kept.findComponent<AdOverlay>()) return;
  kept.create("AdOverlay").add<AdOverlay>();
}

void AdOverlay::onCreate() {
  Scene& s = scene();
  GameObject& screen = s.create("AdScreen", &object());
  screen_ = screen;

  // The cover has the lowest order of the screen. Above it come stars and orbits (+1), sun (+2),
  // planets (+3), the tag's panel (+4), texts and gauges (+5), seconds and end card (+6), and the
  // close button (+7).
  ui::panel(s, {.name = "AdCover", .size = {1080.0f, 1920.0f}, .fill = Color::rgb(0x030210), .radius = 0.0f,
                .borderWidth = 0.0f, .parent = &screen, .order = kOrder, .bleed = true});

  // A fixed sky of faint stars.
  for (int i = 0; i < 28; ++i) {
    const auto k = static_cast<float>(i);
    // The remainders scatter the stars the same way on each run, x within -520 to 520 and y within
    // -700 to 800. Star 3: 1191 mod 1040 - 520 = -369 and 1879 mod 1500 - 700 = -321.
    const Vec2 at{std::fmod(k * 367.0f + 90.0f, 1040.0f) - 520.0f, std::fmod(k * 613.0f + 40.0f, 1500.0f) - 700.0f};
    auto& star = canvasCircle(s, "AdStar", screen, 2.0f + std::fmod(k * 1.7f, 3.0f), Color{1.0f, 1.0f, 1.0f, 0.5f},
                              kOrder + 1);
    star.object().localPosition = at;
  }

  // The advertised "game": a small sun with planets on their orbits.
  GameObject& system = ui::node(s, "AdSystem", {0.0f, 120.0f}, &screen);
  for (const Planet& p : kPlanets)
    canvasCircle(s, "AdOrbit", system, p.orbit, Color{1.0f, 1.0f, 1.0f, 0.12f}, kOrder + 1, 3.0f);
  auto& sun = canvasCircle(s, "AdSun", system, 92.0f, palette::gold, kOrder + 2);
  sun.glow = 60.0f;
  sun_ = sun;
  for (std::size_t i = 0; i < kPlanets.size(); ++i) {
    auto& planet = canvasCircle(s, "AdPlanet", system, kPlanets[i].radius, kPlanets[i].color, kOrder + 3);
    planet.glow = 18.0f;
    planet.object().localPosition = {kPlanets[i].orbit, 0.0f};
    planets_[i] = planet.object();
  }

  title_ = ui::label(s, {.name = "AdTitle", .at = {0.0f, 700.0f}, .px = 86.0f, .color = palette::magenta,
                         .glow = true, .parent = &screen, .order = kOrder + 5});
  tagline_ = ui::label(s, {.name = "AdTagline", .at = {0.0f, 610.0f}, .px = 44.0f, .parent = &screen,
                           .order = kOrder + 5});
  freeBadge_ = ui::label(s, {.name = "AdFree", .at = {0.0f, -470.0f}, .px = 72.0f, .color = palette::gold,
                             .glow = true, .parent = &screen, .order = kOrder + 5});

  tagBack_ = ui::panel(s, {.name = "AdTag", .at = {-430.0f, 870.0f}, .size = {150.0f, 70.0f}, .border = palette::gold,
                           .radius = 16.0f, .borderWidth = 3.0f, .parent = &screen, .order = kOrder + 4});
  tag_ = ui::label(s, {.name = "AdTagText", .px = 40.0f, .color = palette::gold, .parent = &tagBack_->object(),
                       .order = kOrder + 5});
  kind_ = ui::label(s, {.name = "AdKind", .at = {-150.0f, 870.0f}, .px = 34.0f, .color = palette::dim,
                        .align = Align::Left, .size = {360.0f, 50.0f}, .parent = &screen, .order = kOrder + 5});

  GameObject& countdown = ui::node(s, "AdCountdown", {430.0f, 860.0f}, &screen);
  countdown_ = countdown;
  auto& ring = countdown.add<FillImage>();
  ring.style = FillImage::Style::Radial;
  ring.size = {110.0f, 110.0f};
  ring.color = palette::white;
  ring.back = Color{1.0f, 1.0f, 1.0f, 0.15f};
  ring.order = kOrder + 5;
  ring_ = ring;
  seconds_ = ui::label(s, {.name = "AdSeconds", .text = "5", .px = 46.0f, .parent = &countdown, .order = kOrder + 6});

  // Shares the place and size of the countdown ring; animate keeps just one of the two active.
  auto& close = ui::button(s, {.name = "CloseAd", .icon = Icon::Close, .at = {430.0f, 860.0f}, .size = {110.0f, 110.0f},
                               .accent = palette::white, .onClick = [&e = engine()] { e.ads().close(); },
                               .parent = &screen, .round = true, .order = kOrder + 7});
  closeButton_ = close.object();

  auto& bar = ui::node(s, "AdProgress", {0.0f, -900.0f}, &screen).add<FillImage>();
  bar.size = {1000.0f, 14.0f};
  bar.color = palette::gold;
  bar.back = Color{1.0f, 1.0f, 1.0f, 0.12f};
  bar.order = kOrder + 5;
  progress_ = bar;

  // Groups both closing lines under one object, so animate switches them together.
  GameObject& endCard = ui::node(s, "AdEndCard", {0.0f, -650.0f}, &screen);
  endCard_ = endCard;
  granted_ = ui::label(s, {.name = "AdGranted", .px = 70.0f, .color = palette::lime, .glow = true, .parent = &endCard,
                           .order = kOrder + 6});
  back_ = ui::label(s, {.name = "AdBack", .at = {0.0f, -80.0f}, .px = 36.0f, .color = palette::dim,
                        .size = {900.0f, 50.0f}, .parent = &endCard, .order = kOrder + 6});

  // The component sits on the parent object, so hiding the screen does not deactivate the object
  // whose tick has to show it again.
  screen.setActive(false);
}

void AdOverlay::applyTexts() {
  const ui::Lang lang = ui::storedLanguage(engine().prefs());
  // lang_ starts empty, so the first video always fills the labels, which were created without
  // text.
  if (lang == lang_ && rewardless_ == textsRewardless_) return;
  lang_ = lang;
  textsRewardless_ = rewardless_;
  const AdTexts t(kAdTexts, lang);
  const std::pair<const Ref<Label>*, AdText> rows[] = {
      {&title_, AdText::Title},
      {&tagline_, AdText::Tagline},
      {&freeBadge_, AdText::Free},
      {&tag_, AdText::Tag},
      {&kind_, rewardless_ ? AdText::KindNoReward : AdText::Kind},
      {&granted_, rewardless_ ? AdText::Thanks : AdText::Granted},
      {&back_, AdText::Back}};
  for (const auto& [label, key] : rows)
    if (Label* l = label->get()) l->text = t[key];
  // The Russian tag is a longer word: a wider tag, and the caption after it moves along.
  const bool ru = lang == ui::Lang::Ru;
  // Both languages set every value, so switching back restores the layout. The tag's left edge
  // stays put: -430 - 75 and -390 - 115 are both -505.
  if (Panel* p = tagBack_.get()) {
    p->size.x = ru ? 230.0f : 150.0f;
    p->object().localPosition.x = ru ? -390.0f : -430.0f;
  }
  if (Label* k = kind_.get()) k->object().localPosition.x = ru ? -60.0f : -150.0f;
  if (Label* l = tag_.get()) l->pixelSize = ru ? 34.0f : 40.0f;
}

void AdOverlay::tick() {
  const std::optional<VideoProgress> video = engine().ads().video();
  screen_.setActive(video.has_value());
  if (!video) {
    // Any tick without a video clears the flag, so showingWithoutReward must be followed by the
    // video's start before the next tick. A later rewarded video then gets its usual words back.
    rewardless_ = false;
    return;
  }
  applyTexts();
  animate(*video);
}

void AdOverlay::animate(const VideoProgress& video) {
  const float t = video.played;
  // The floor keeps the divisions below valid for a video of zero length.
  const float length = std::max(0.1f, video.length);
  // The service decides when closing is allowed; the clock here only drives the picture.
  const bool done = video.closable;
  closeButton_.setActive(done);
  countdown_.setActive(!done);
  endCard_.setActive(done);

  if (auto* bar = progress_.get()) bar->fillAmount = std::min(1.0f, t / length);
  if (auto* ring = ring_.get()) ring->fillAmount = 1.0f - std::min(1.0f, t / length);
  // Rounds up, so a 5 second video at 1.2 shows 4, and 0 appears only when the time is up.
  if (auto* s = seconds_.get()) s->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, length - t))));
  if (auto* l = title_.get()) l->alpha = std::min(1.0f, t / 0.6f);
  if (auto* l = tagline_.get()) l->alpha = std::clamp((t - 0.5f) / 0.6f, 0.0f, 1.0f);
  // The badge waits for 55% of the video: with 5 seconds it fades in from 2.75 to 3.15.
  if (auto* l = freeBadge_.get()) l->alpha = std::clamp((t - length * 0.55f) / 0.4f, 0.0f, 1.0f);
  if (auto* sun = sun_.get()) {
    const float pulse = 1.0f + 0.06f * std::sin(t * 5.0f);
    sun->object().localScale = {pulse, pulse, 1.0f};
  }
  for (std::size_t i = 0; i < planets_.size(); ++i) {
    if (GameObject* p = planets_[i].get()) {
      // The planets start 120 degrees apart. The second one, at -60 degrees per second, is at -120
      // + 120 = 0 after two seconds.
      const float angle = kPlanets[i].degreesPerSecond * t + 120.0f * static_cast<float>(i);
      p->localPosition = rotated({kPlanets[i].orbit, 0.0f}, angle);
    }
  }
}

}  // namespace hx
