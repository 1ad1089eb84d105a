#include "services/ad_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "scenes/look/palette.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

// Above everything a scene draws.
constexpr int kOrder = 2000;

struct Planet {
  float orbit;
  float radius;
  Color color;
  float degreesPerSecond;
};
constexpr std::array<Planet, 3> kPlanets{{
    {210.0f, 34.0f, palette::cyan, 95.0f},
    {320.0f, 48.0f, palette::magenta, -60.0f},
    {430.0f, 28.0f, palette::lime, 38.0f},
}};

Sprite& canvasCircle(Scene& s, const std::string& name, GameObject& parent, float radius, Color c, int order,
                     float stroke = 0.0f) {
  GameObject& o = s.create(name, &parent);
  auto& sprite = o.add<Sprite>(CircleShape{{0.0f, 0.0f}, radius}, c, order);
  sprite.space = Space::Canvas;
  sprite.layers[0].stroke = stroke;
  return sprite;
}

}  // namespace

void AdOverlay::ensure(Engine& engine) {
  Scene& kept = engine.persistentScene();
  if (kept.findComponent<AdOverlay>()) return;
  kept.create("AdOverlay").add<AdOverlay>();
}

void AdOverlay::onCreate() {
  Scene& s = scene();
  GameObject& screen = s.create("AdScreen", &object());
  screen_ = screen;

  auto& cover = ui::panel(s, "AdCover", {0.0f, 0.0f}, {1080.0f, 1920.0f}, &screen);
  cover.fill = Color::rgb(0x030210);
  cover.borderWidth = 0.0f;
  cover.radius = 0.0f;
  cover.order = kOrder;

  // A fixed sky of faint stars.
  for (int i = 0; i < 28; ++i) {
    const auto k = static_cast<float>(i);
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

  auto& title = ui::label(s, "AdTitle", "STARFALL GARDEN", {0.0f, 700.0f}, 86.0f, palette::magenta, &screen);
  title.glow = true;
  title.order = kOrder + 5;
  title_ = title;
  auto& tagline = ui::label(s, "AdTagline", "Grow a galaxy of your own", {0.0f, 610.0f}, 44.0f, palette::white, &screen);
  tagline.order = kOrder + 5;
  tagline_ = tagline;
  auto& free = ui::label(s, "AdFree", "FREE TO PLAY", {0.0f, -470.0f}, 72.0f, palette::gold, &screen);
  free.glow = true;
  free.order = kOrder + 5;
  freeBadge_ = free;

  auto& tagBack = ui::panel(s, "AdTag", {-430.0f, 870.0f}, {150.0f, 70.0f}, &screen, palette::gold);
  tagBack.order = kOrder + 4;
  tagBack.radius = 16.0f;
  tagBack.borderWidth = 3.0f;
  ui::label(s, "AdTagText", "AD", {0.0f, 0.0f}, 40.0f, palette::gold, &tagBack.object()).order = kOrder + 5;
  ui::label(s, "AdKind", "Rewarded video", {-150.0f, 870.0f}, 34.0f, palette::dim, &screen, Align::Left,
            {360.0f, 50.0f})
      .order = kOrder + 5;

  GameObject& countdown = ui::node(s, "AdCountdown", {430.0f, 860.0f}, &screen);
  countdown_ = countdown;
  auto& ring = countdown.add<FillImage>();
  ring.style = FillImage::Style::Radial;
  ring.size = {110.0f, 110.0f};
  ring.color = palette::white;
  ring.back = Color{1.0f, 1.0f, 1.0f, 0.15f};
  ring.order = kOrder + 5;
  ring_ = ring;
  auto& seconds = ui::label(s, "AdSeconds", "5", {0.0f, 0.0f}, 46.0f, palette::white, &countdown);
  seconds.order = kOrder + 6;
  seconds_ = seconds;

  auto& close = ui::button(
      s, "CloseAd", "", Icon::Close, {430.0f, 860.0f}, {110.0f, 110.0f},
      [&e = engine()] { e.ads().close(); },
      &screen, palette::white);
  close.round = true;
  close.order = kOrder + 7;
  closeButton_ = close.object();

  auto& bar = ui::node(s, "AdProgress", {0.0f, -900.0f}, &screen).add<FillImage>();
  bar.size = {1000.0f, 14.0f};
  bar.color = palette::gold;
  bar.back = Color{1.0f, 1.0f, 1.0f, 0.12f};
  bar.order = kOrder + 5;
  progress_ = bar;

  GameObject& endCard = ui::node(s, "AdEndCard", {0.0f, -650.0f}, &screen);
  endCard_ = endCard;
  auto& granted = ui::label(s, "AdGranted", "REWARD GRANTED", {0.0f, 0.0f}, 70.0f, palette::lime, &endCard);
  granted.glow = true;
  granted.order = kOrder + 6;
  ui::label(s, "AdBack", "Close the video to return to the game", {0.0f, -80.0f}, 36.0f, palette::dim, &endCard,
            Align::Center, {900.0f, 50.0f})
      .order = kOrder + 6;

  screen.setActive(false);
}

void AdOverlay::tick() {
  const std::optional<VideoProgress> video = engine().ads().video();
  screen_.setActive(video.has_value());
  if (video) animate(*video);
}

void AdOverlay::animate(const VideoProgress& video) {
  const float t = video.played;
  const float length = std::max(0.1f, video.length);
  const bool done = video.closable;
  closeButton_.setActive(done);
  countdown_.setActive(!done);
  endCard_.setActive(done);

  if (auto* bar = progress_.get()) bar->fillAmount = std::min(1.0f, t / length);
  if (auto* ring = ring_.get()) ring->fillAmount = 1.0f - std::min(1.0f, t / length);
  if (auto* s = seconds_.get()) s->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, length - t))));
  if (auto* l = title_.get()) l->alpha = std::min(1.0f, t / 0.6f);
  if (auto* l = tagline_.get()) l->alpha = std::clamp((t - 0.5f) / 0.6f, 0.0f, 1.0f);
  if (auto* l = freeBadge_.get()) l->alpha = std::clamp((t - length * 0.55f) / 0.4f, 0.0f, 1.0f);
  if (auto* sun = sun_.get()) {
    const float pulse = 1.0f + 0.06f * std::sin(t * 5.0f);
    sun->object().localScale = {pulse, pulse, 1.0f};
  }
  for (std::size_t i = 0; i < planets_.size(); ++i) {
    if (GameObject* p = planets_[i].get()) {
      const float angle = kPlanets[i].degreesPerSecond * t + 120.0f * static_cast<float>(i);
      p->localPosition = rotated({kPlanets[i].orbit, 0.0f}, angle);
    }
  }
}

}  // namespace hx
