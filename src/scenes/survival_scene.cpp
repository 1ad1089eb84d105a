// Scene 1, the survival run, as a scene editor would have saved it: objects, components,
// their wiring and their values.
#include "scenes/survival_scene.hpp"

#include <SDL_keycode.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/dplayer.hpp"
#include "run/hexagon.hpp"
#include "run/spawner.hpp"
#include "run/time_speed.hpp"
#include "scenes/hero_look.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ring_templates.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

std::shared_ptr<const Clip> sound(Scene& s, Sound which) {
  const SoundBank* bank = s.engine().sounds();
  return bank ? bank->get(which) : nullptr;
}

void buildArena(Scene& s) {
  s.create("Background").add<NeonBackground>();

  GameObject& orbit = s.create("Orbit");
  auto& guide = orbit.add<Sprite>(CircleShape{{0.0f, 0.0f}, kOrbitRadius}, palette::violet.withAlpha(0.18f), -50);
  guide.layers[0].stroke = 0.015f;

  GameObject& core = s.create("Core");
  core.add<Rotator>();
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i) hex.push_back(rotated({0.34f, 0.0f}, 60.0f * static_cast<float>(i)));
  auto& coreSprite = core.add<Sprite>(PolygonShape{hex}, palette::cyan, 5);
  coreSprite.layers[0].stroke = 0.05f;
  coreSprite.glow = 0.05f;
  coreSprite.layers.push_back({PolygonShape{hex}, palette::deep, 0.0f});
  std::swap(coreSprite.layers[0], coreSprite.layers[1]);
}

struct Hud {
  GameObject* pauseButton = nullptr;
  GameObject* gameOver = nullptr;
  std::array<GameObject*, 5> banners{};
};

GameObject& banner(Scene& s, int stage) {
  static constexpr const char* kTitles[5] = {"STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "STAGE 5"};
  static constexpr const char* kTags[5] = {"Find the gap", "The rings start to spin", "Half the gap",
                                           "Double walls", "Everything at once"};
  GameObject& root = ui::node(s, "textStage" + std::to_string(stage), {0.0f, 560.0f});
  root.add<BannerPulse>();
  auto& title = ui::label(s, "Title", kTitles[stage - 1], {0.0f, 30.0f}, 96.0f, palette::stage(stage), &root);
  title.glow = true;
  ui::label(s, "Subtitle", kTags[stage - 1], {0.0f, -60.0f}, 44.0f, palette::white, &root);
  root.setActive(stage == 1);
  return root;
}

Hud buildHud(Scene& s) {
  Hud hud;
  hud.pauseButton = &ui::button(s, "PauseButton", "", Icon::Pause, {440.0f, 850.0f}, {130.0f, 130.0f}, nullptr)
                         .object();
  for (int i = 1; i <= 5; ++i) hud.banners[static_cast<std::size_t>(i - 1)] = &banner(s, i);

  GameObject& panel = ui::node(s, "GameOverPanel", {0.0f, 0.0f});
  auto& back = panel.add<Panel>();
  back.size = {860.0f, 880.0f};
  back.border = palette::magenta;
  back.order = 80;
  auto& title = ui::label(s, "GameOverTitle", "GAME OVER", {0.0f, 330.0f}, 100.0f, palette::magenta, &panel);
  title.glow = true;
  title.order = 81;
  auto& restart = ui::button(s, "RestartButton", "PLAY AGAIN", Icon::Restart, {0.0f, -280.0f}, {620.0f, 150.0f},
                             [&s] { s.engine().loadScene(1); }, &panel, palette::cyan);
  restart.order = 82;
  panel.setActive(false);
  hud.gameOver = &panel;
  return hud;
}

DPlayer& buildHero(Scene& s, const Hud& hud, GameObject& spawner) {
  GameObject& hero = s.create("Hero");
  hero.localPosition = {0.0f, -kOrbitRadius};
  auto& turnSound = hero.add<AudioSource>(sound(s, Sound::Turn), 0.55f, true);
  auto& deathSound = hero.add<AudioSource>(sound(s, Sound::Death), 1.0f, false);

  GameObject& body = makeHeroBody(s, hero);

  GameObject& burst = s.create("DeathEffect");
  auto& effect = burst.add<DeathBurst>();
  effect.follow = body;
  burst.setActive(false);

  auto& player = hero.add<DPlayer>();
  player.keepHero = true;
  player.GameOverPanel = hud.gameOver;
  player.pauseButton = hud.pauseButton;
  player.spawner = spawner;
  player.deathh = burst;
  player.playerr = body;
  player.haha = turnSound;
  player.deathSound = deathSound;
  return player;
}

void buildTurnButtons(Scene& s, DPlayer& player) {
  Ref<DPlayer> p = player;
  auto& left = ui::holdButton(
      s, "LeftButton", Icon::Left, {-290.0f, -790.0f}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->LeftButtonDown(); }, [p] { if (auto* d = p.get()) d->LeftButtonUp(); });
  left.keys = {SDLK_LEFT, SDLK_a};
  left.fill = palette::deep.withAlpha(0.55f);
  auto& right = ui::holdButton(
      s, "RightButton", Icon::Right, {290.0f, -790.0f}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->RightButtonDown(); }, [p] { if (auto* d = p.get()) d->RightButtonUp(); },
      nullptr, palette::magenta);
  right.keys = {SDLK_RIGHT, SDLK_d};
  right.fill = palette::deep.withAlpha(0.55f);
}

}  // namespace

void buildSurvivalScene(Scene& s) {
  buildArena(s);
  Hud hud = buildHud(s);

  GameObject& centre = s.create("SpawnPoint");
  GameObject& spawnerObject = s.create("Spawner");
  auto& spawner = spawnerObject.add<Spawner>();
  spawner.obj = centre;
  spawner.hexagonPrefab = ringTemplates();
  spawner.textStage1 = hud.banners[0];
  spawner.textStage2 = hud.banners[1];
  spawner.textStage3 = hud.banners[2];
  spawner.textStage4 = hud.banners[3];
  spawner.textStage5 = hud.banners[4];

  s.create("TimeSpeed").add<TimeSpeed>();

  DPlayer& player = buildHero(s, hud, spawnerObject);
  buildTurnButtons(s, player);
}

}  // namespace hx
