// Scene 2, the two-player run: the run kit builds the arena, the staged spawner on the run's
// rings, the pace, the HUD and the game-over panel; the pieces here add two heroes that go
// down and come back, player 1's buttons at the bottom edge and player 2's at the top, and
// the two-player score, pause and game over.
#include "scenes/twoplayer/two_player_scene.hpp"

#include <SDL_keycode.h>

#include <string>
#include <utility>

#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "heroes/hero_look.hpp"
#include "scenes/run/run_scene.hpp"
#include "scenes/twoplayer/two_player_names.hpp"
#include "scenes/twoplayer/two_player_texts.hpp"
#include "twoplayer/armor_power_up.hpp"
#include "twoplayer/down_ghost.hpp"
#include "twoplayer/game_over_buttons.hpp"
#include "twoplayer/game_over_stats.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/pair_score.hpp"
#include "twoplayer/pause_manager.hpp"
#include "twoplayer/respawn.hpp"
#include "twoplayer/shrink_power_up.hpp"
#include "twoplayer/slow_time_power_up.hpp"
#include "ui/bind.hpp"
#include "ui/echo_text.hpp"
#include "ui/order.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// The survival run's first-run turning speed: the same feel for both heroes.
constexpr float kTurnSpeed = 170.0f;

struct HeroLook {
  const char* name;
  Color outer, inner, mark;
  float startDegrees;
};
// Warm red for player 1 and cold blue for player 2: they stay apart under every tint the
// run gives them (white when back from a respawn, pure red and blue after a revival).
constexpr HeroLook kHero1{"Hero1", palette::red, Color::rgb(0xFFD0C8), palette::orange, -90.0f};
constexpr HeroLook kHero2{"Hero2", palette::cyan, Color::rgb(0xD0F4FF), palette::violet, 90.0f};

// The run's rings without their coins: nobody collects coins in this run.
std::array<Prefab, 20> ringsWithoutCoins() {
  auto rings = ringTemplates();
  for (Prefab& p : rings) {
    p.build = [build = std::move(p.build)](GameObject& root) {
      build(root);
      for (GameObject* child : root.children())
        if (child->name().starts_with("Coin") && !child->name().starts_with("CoinPoint")) child->destroy();
    };
  }
  return rings;
}

GameObject& buildHero(Scene& s, const HeroLook& look, GameObject& respawnObject, GameObject& pace) {
  GameObject& hero = s.create(look.name);
  hero.localPosition = rotated({kOrbitRadius, 0.0f}, look.startDegrees);
  hero.localScale = {3.0f, 3.0f, 3.0f};
  hero.setTag("Player");
  auto& sprite = hero.add<Sprite>();
  sprite.order = 30;
  sprite.glow = 0.05f;
  sprite.color = Color{255.0f, 255.0f, 255.0f, 255.0f};
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer, 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius * 0.62f}, look.inner, 0.0f});
  sprite.layers.push_back({PolygonShape{{{0.0f, kHeroRadius * 0.45f}, {-kHeroRadius * 0.3f, -kHeroRadius * 0.25f},
                                         {kHeroRadius * 0.3f, -kHeroRadius * 0.25f}}},
                           look.mark, 0.0f});
  hero.add<Collider>(CircleShape{{0.0f, 0.0f}, kHeroRadius}, true);

  auto& player = hero.add<DPlayer_2>();
  player.moveSpeedLeft = kTurnSpeed;
  player.moveSpeedRight = kTurnSpeed;
  player.RespawnPlayer = respawnObject;

  GameObject& shield = makeShield(s, hero);
  hero.add<ArmorItem2Player>().armor = shield;
  hero.add<Little2Player>();
  hero.add<Player2TimeSpeed>().timeSpeed = pace;
  return hero;
}

// A faint outline where the down hero circles, and a gauge with its seconds to go.
void buildGhost(Scene& s, const HeroLook& look, GameObject& hero, RespawnPlayer& respawn) {
  const std::string base = look.name;
  GameObject& outline = s.create(base + "Ghost");
  auto& sprite = outline.add<Sprite>();
  sprite.order = 29;
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer.withAlpha(0.10f), 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer.withAlpha(0.45f), kHeroRadius * 0.12f});

  GameObject& marker = ui::node(s, base + "Countdown", {0.0f, 0.0f});
  auto& gauge = marker.add<FillImage>();
  gauge.style = FillImage::Style::Radial;
  gauge.size = {104.0f, 104.0f};
  gauge.color = look.outer;
  gauge.back = look.outer.withAlpha(0.15f);
  gauge.fillAmount = 0.0f;
  gauge.order = ui::order::kGauge;
  auto& secs = ui::label(s, {.name = base + "Seconds", .text = "20", .px = 44.0f, .size = {90.0f, 60.0f},
                             .parent = &marker});

  auto& ghost = s.create(base + "GhostDriver").add<DownGhost>();
  ghost.hero = hero.get<DPlayer_2>();
  ghost.respawn = respawn;
  ghost.outline = outline;
  ghost.marker = marker;
  ghost.gauge = gauge;
  ghost.seconds = secs;
  outline.setActive(false);
  marker.setActive(false);
}

struct TurnPair {
  Button* left = nullptr;
  Button* right = nullptr;
};

// Player 2 sits across the table: its buttons are at the top edge, its left on the screen's
// right, and their arrows drawn turned round so that they point the way its hero goes for it.
TurnPair buildTurnButtons(Scene& s, DPlayer_2& player, bool top, Color accent, std::pair<int, int> keys) {
  const float y = top ? 790.0f : -790.0f;
  const float x = top ? 290.0f : -290.0f;
  const auto make = [&](std::string_view name, Icon icon, float at, int key) -> Button& {
    return ui::holdButton(s, {.name = std::string(name),
                              .icon = icon,
                              .at = {at, y},
                              .size = {440.0f, 300.0f},
                              .accent = accent,
                              .keys = {key},
                              .fill = palette::deep,  // solid: a wall passes under the button
                              .discSize = 200.0f});
  };
  using namespace twoplayer_names;
  Button& left = make(top ? kP2Left : kP1Left, top ? Icon::Right : Icon::Left, x, keys.first);
  Button& right = make(top ? kP2Right : kP1Right, top ? Icon::Left : Icon::Right, -x, keys.second);
  ui::bindHold(left, player, &DPlayer_2::LeftButtonDown, &DPlayer_2::LeftButtonUp);
  ui::bindHold(right, player, &DPlayer_2::RightButtonDown, &DPlayer_2::RightButtonUp);
  return {&left, &right};
}

void wireScore(Scene& s, RunParts& run, GameObject& hero1, GameObject& hero2) {
  GameObject& scoreObject = s.create("Score");
  scoreObject.add<Record2PlayerManager>().textRecordNo = run.hud.score;
  auto& r1 = hero1.add<Record2Player>();
  r1.script = scoreObject;
  r1.player2 = hero2;
  auto& r2 = hero2.add<Record22Player>();
  r2.script = scoreObject;
  r2.player2 = hero1;
  for (GameObject* hero : {&hero1, &hero2}) {
    auto& breaker = hero->child("Shield")->add<Armor2Player>();
    breaker.record = *hero;
    breaker.can = scoreObject;
  }
}

// Player 2 sits across the table: the top half's words are turned to face that side. The score
// is shown twice, each player's copy in their own half; each stage banner too, player 1's in the
// bottom half, player 2's turned in the top half, both popping from the middle.
void faceTheFarSide(Scene& s, RunParts& run) {
  GameObject* plate = s.find("ScorePlate");
  GameObject* caption = s.find("ScoreCaption");
  if (plate && caption) {
    const auto* platePanel = plate->get<Panel>();
    auto& farPlate = ui::panel(s, {.name = "ScorePlate2", .at = {0.0f, 440.0f}, .size = platePanel->size,
                                   .border = platePanel->border, .fill = platePanel->fill, .radius = platePanel->radius,
                                   .borderWidth = platePanel->borderWidth, .order = platePanel->order});
    (void)farPlate;
    const auto* near = caption->get<Label>();
    auto& farCaption = ui::label(s, {.name = "ScoreCaption2", .text = near->text, .at = {0.0f, 420.0f},
                                     .px = near->pixelSize, .color = near->color, .size = near->size});
    farCaption.turned = true;
  }
  const Label& score = *run.hud.score;
  auto& farScore = ui::label(s, {.name = "ScoreLabel2", .text = score.text, .at = {0.0f, 485.0f}, .px = score.pixelSize,
                                 .color = score.color, .size = score.size, .glow = score.glow});
  farScore.turned = true;
  auto& echo = s.create("ScoreEcho").add<EchoText>();
  echo.from = *run.hud.score;
  echo.to = farScore;

  constexpr float kNear = -600.0f, kSubtitleBelow = -75.0f;
  for (GameObject* banner : run.hud.banners) {
    if (!banner) continue;
    banner->localPosition = {0.0f, 0.0f};
    const std::vector<GameObject*> words = banner->children();
    for (GameObject* word : words) {
      const auto* l = word->get<Label>();
      if (!l) continue;
      const float y = word->name() == "Subtitle" ? kNear + kSubtitleBelow : kNear;
      auto& mine = ui::label(s, {.name = word->name() + "1", .text = l->text, .at = {0.0f, y}, .px = l->pixelSize,
                                 .color = l->color, .size = l->size, .glow = l->glow, .parent = banner});
      (void)mine;
      word->localPosition = {0.0f, -y};
      word->get<Label>()->turned = true;
    }
  }
}

// Without the run's coins the game-over panel had a row's gap under the score: the card gives it up.
void closeTheGap(Scene& s) {
  constexpr float kGap = 80.0f;
  for (const char* name : {"GameOverTitle", "GameOverScore", "GameOverBest", "GameOverNewBest"})
    if (GameObject* o = s.find(name)) o->localPosition.y -= kGap;
  if (GameObject* card = s.find("GameOverPanelCard"))
    if (auto* p = card->get<Panel>()) {
      p->size.y -= kGap;
      card->localPosition.y -= kGap * 0.5f;
    }
}

// The survival HUD, for two: no coins and no skill bar; the score moves below the orbit (the
// stage banner keeps the space above it) and the pause button to the side, clear of both
// players' buttons and of the heroes' circle.
void fitHud(Scene& s, RunParts& run) {
  for (const char* name : {"CoinIcon", "CoinLabel", "CoinPlate", "GameOverCoinIcon", "GameOverCoins"})
    if (GameObject* o = s.find(name)) o->setActive(false);
  run.hud.skillBar->setActive(false);
  if (GameObject* caption = s.find("ScoreCaption")) caption->localPosition = {0.0f, -420.0f};
  if (GameObject* plate = s.find("ScorePlate")) plate->localPosition = {0.0f, -440.0f};
  run.hud.score->object().localPosition = {0.0f, -485.0f};
  run.hud.score->pixelSize = 64.0f;
  run.hud.score->size = {420.0f, 80.0f};
  run.hud.pauseButton->localPosition = {440.0f, 0.0f};
  faceTheFarSide(s, run);
  closeTheGap(s);
}

void buildPair(Scene& s, RunParts& run) {
  const TwoPlayerTexts t(s, kTwoPlayerTexts);
  fitHud(s, run);

  GameObject& manager = s.create("TwoPlayerRun");
  auto& respawn = manager.add<RespawnPlayer>();
  GameObject& hero1 = buildHero(s, kHero1, manager, *run.pace);
  GameObject& hero2 = buildHero(s, kHero2, manager, *run.pace);
  respawn.player1 = hero1;
  respawn.player2 = hero2;
  respawn.armorPlayer1 = hero1;
  respawn.armorPlayer2 = hero2;
  respawn.gameOverPanel = run.gameOver.root;
  respawn.buttonPause = run.hud.pauseButton;
  respawn.spawner = run.spawner;
  buildGhost(s, kHero1, hero1, respawn);
  buildGhost(s, kHero2, hero2, respawn);
  wireScore(s, run, hero1, hero2);

  const TurnPair p1 = buildTurnButtons(s, *hero1.get<DPlayer_2>(), false, kHero1.outer, {SDLK_a, SDLK_d});
  const TurnPair p2 = buildTurnButtons(s, *hero2.get<DPlayer_2>(), true, kHero2.outer, {SDLK_LEFT, SDLK_RIGHT});

  run.pause = buildPausePanel(s, run.texts);
  if (GameObject* hint = s.find("PauseHint"))
    if (auto* l = hint->get<Label>()) l->text = t[TwoPlayerText::PausedHint];
  auto& pause = s.create("PauseManager").add<Player2PauseManager>();
  pause.panelPause = run.pause.root;
  pause.buttonPause = run.hud.pauseButton;
  pause.left = p1.left->object();
  pause.right = p1.right->object();
  pause.left2 = p2.left->object();
  pause.right2 = p2.right->object();
  pause.timeSpeed = run.pace;
  pause.player = hero1;
  pause.player2 = hero2;
  auto& pauseButton = *run.hud.pauseButton->get<Button>();
  ui::bind(pauseButton, pause, &Player2PauseManager::PauseButton);
  pauseButton.keys = {SDLK_p};
  pauseButton.back = true;
  ui::bind(*run.pause.resume, pause, &Player2PauseManager::ResumeButton);
  ui::bind(*run.pause.menu, pause, &Player2PauseManager::MenuButton);

  const GameOverPanelParts& g = run.gameOver;
  g.resumeCaption->text = t[TwoPlayerText::Revive];
  auto& over = manager.add<Game2OverButtonManager>();
  over.Panel = g.root;
  over.pauseButton = run.hud.pauseButton;
  over.player = hero1;
  over.player2 = hero2;
  over.crystal = run.def->resumePrice;
  over.textCrystal2 = g.price;
  over.spawner = run.spawner;
  ui::bind(*g.resume, over, &Game2OverButtonManager::ResumeButton);
  ui::bind(*g.restart, over, &Game2OverButtonManager::RestartButton);
  ui::bind(*g.menu, over, &Game2OverButtonManager::MenuButton);

  auto& stats = g.root->add<TwoPlayerOverStats>();
  stats.score = s.find("Score")->get<Record2PlayerManager>();
  stats.over = over;
  showAccountOn(stats, g, run.texts);
}

}  // namespace

void buildTwoPlayerScene(Scene& s) {
  RunDefinition def;
  // The kit builds no hero of its own here: the pair and its wiring are the last piece.
  def.heroes = {};
  def.rings = ringsWithoutCoins;
  def.extra = buildPair;
  buildRunScene(s, def);
}

}  // namespace hx
