// Scene 2, the two-player run, as a scene editor would have saved it: two heroes on one set of
// rings, player 1's buttons at the bottom edge and player 2's at the top, facing them.
#include "scenes/two_player_scene.hpp"

#include <SDL_keycode.h>

#include <string>
#include <utility>

#include "core/keys.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/hexagon.hpp"
#include "run/spawner.hpp"
#include "run/time_speed.hpp"
#include "scenes/hero_look.hpp"
#include "scenes/look/down_ghost.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ring_templates.hpp"
#include "scenes/survival_hud.hpp"
#include "scenes/survival_panels.hpp"
#include "scenes/two_player_texts.hpp"
#include "scenes/ui_kit.hpp"
#include "twoplayer/armor_item_2player.hpp"
#include "twoplayer/dplayer_2.hpp"
#include "twoplayer/game2_over_buttons.hpp"
#include "twoplayer/little_2player.hpp"
#include "twoplayer/player2_pause_manager.hpp"
#include "twoplayer/player2_time_speed.hpp"
#include "twoplayer/record_2player.hpp"
#include "twoplayer/respawn_player.hpp"

namespace hx {
namespace {

// Price of the first revival in crystals; it doubles with each one in the run.
constexpr int kResumePrice = 10;
// The survival run's first-run turning speed: the same feel for both heroes.
constexpr float kTurnSpeed = 170.0f;

// What sets one hero apart from the other: the object's name, the colours of its outer disc, inner
// disc and arrow, and its starting angle on the orbit.
struct HeroLook {
  const char* name;
  Color outer, inner, mark;
  float startDegrees;
};
// Warm red for player 1 and cold blue for player 2: they stay apart under every tint the
// run gives them (white when back from a respawn, pure red and blue after a revival).
constexpr HeroLook kHero1{"Hero1", palette::red, Color::rgb(0xFFD0C8), palette::orange, -90.0f};
// At 90 degrees this hero starts at the top of the orbit, opposite player 1 at -90, so each hero
// begins on the side of its own player's buttons.
constexpr HeroLook kHero2{"Hero2", palette::cyan, Color::rgb(0xD0F4FF), palette::violet, 90.0f};

void buildArena(Scene& s) {
  s.create("Background").add<NeonBackground>();
  GameObject& orbit = s.create("Orbit");
  // Drawn with the same radius at which the heroes are placed, so they ride on the line, and far
  // back in the order at -50.
  auto& guide = orbit.add<Sprite>(CircleShape{{0.0f, 0.0f}, kOrbitRadius}, palette::violet.withAlpha(0.18f), -50);
  guide.layers[0].stroke = 0.015f;

  GameObject& core = s.create("Core");
  core.add<Rotator>();
  std::vector<Vec2> hex;
  // Six corners 60 degrees apart, from 0 to 300, all 0.34 from the centre.
  for (int i = 0; i < 6; ++i) hex.push_back(rotated({0.34f, 0.0f}, 60.0f * static_cast<float>(i)));
  auto& coreSprite = core.add<Sprite>(PolygonShape{hex}, palette::deep, 5);
  // The same hexagon a second time, as an outline over the dark filling.
  coreSprite.layers.push_back({PolygonShape{hex}, palette::violet, 0.05f});
  coreSprite.glow = 0.05f;
}

// The run's rings without their coins: nobody collects coins in this run.
std::array<Prefab, 20> ringsWithoutCoins() {
  auto rings = ringTemplates();
  for (Prefab& p : rings) {
    // Wraps the template's builder: the old one is moved into the new closure, runs first, and
    // then the coins it made are destroyed. "CoinPoint" also starts with "Coin", hence the second
    // test: a child named "Coin3" goes, while "CoinPoint3" stays. The sweep looks at the root's
    // direct children, so it relies on the coins being placed there.
    p.build = [build = std::move(p.build)](GameObject& root) {
      build(root);
      for (GameObject* child : root.children())
        if (child->name().starts_with("Coin") && !child->name().starts_with("CoinPoint")) child->destroy();
    };
  }
  return rings;
}

// Builds one hero with the parts that need nothing from the other hero. Scoring, slow time and the
// links between the two are added later, once both exist.
GameObject& buildHero(Scene& s, const HeroLook& look, GameObject& respawnObject) {
  GameObject& hero = s.create(look.name);
  // Turns a point on the orbit's right side to the starting angle: -90 degrees gives (0,
  // -kOrbitRadius), the bottom.
  hero.localPosition = rotated({kOrbitRadius, 0.0f}, look.startDegrees);
  // The radii below are in the hero's own units, so the disc is drawn at three times kHeroRadius.
  hero.localScale = {3.0f, 3.0f, 3.0f};
  hero.setTag("Player");
  auto& sprite = hero.add<Sprite>();
  sprite.order = 30;
  sprite.glow = 0.05f;
  sprite.color = Color{255.0f, 255.0f, 255.0f, 255.0f};
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer, 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius * 0.62f}, look.inner, 0.0f});
  // A small arrow pointing up in the hero's own space: its tip is 0.45 of the radius above the
  // centre and its base 0.25 below.
  sprite.layers.push_back({PolygonShape{{{0.0f, kHeroRadius * 0.45f}, {-kHeroRadius * 0.3f, -kHeroRadius * 0.25f},
                                         {kHeroRadius * 0.3f, -kHeroRadius * 0.25f}}},
                           look.mark, 0.0f});
  // The same radius as the outer disc, so what touches a wall is what the player sees.
  hero.add<Collider>(CircleShape{{0.0f, 0.0f}, kHeroRadius}, true);

  auto& player = hero.add<DPlayer_2>();
  player.moveSpeedLeft = kTurnSpeed;
  player.moveSpeedRight = kTurnSpeed;
  player.RespawnPlayer = respawnObject;

  // wireScore later finds this object as the hero's child named "Shield", so it has to be made
  // before that runs.
  GameObject& shield = makeShield(s, hero);
  hero.add<ArmorItem2Player>().armor = shield;
  hero.add<Little2Player>();
  return hero;
}

// Builds what stands in for a hero while it is down: an outline in the world, and a countdown
// gauge with seconds on the interface. Both are in the hero's outer colour and are handed to a
// DownGhost, which also gets the hero and the respawn component.
void buildGhost(Scene& s, const HeroLook& look, GameObject& hero, RespawnPlayer& respawn) {
  GameObject& outline = s.create(std::string(look.name) + "Ghost");
  auto& sprite = outline.add<Sprite>();
  // One below the hero's 30, so the outline does not cover a hero in the same place.
  sprite.order = 29;
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer.withAlpha(0.10f), 0.0f});
  sprite.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius}, look.outer.withAlpha(0.45f), kHeroRadius * 0.12f});

  GameObject& marker = ui::node(s, std::string(look.name) + "Countdown", {0.0f, 0.0f});
  auto& gauge = marker.add<FillImage>();
  gauge.style = FillImage::Style::Radial;
  gauge.size = {104.0f, 104.0f};
  gauge.color = look.outer;
  gauge.back = look.outer.withAlpha(0.15f);
  gauge.fillAmount = 0.0f;
  gauge.order = 62;
  auto& secs = ui::label(s, std::string(look.name) + "Seconds", "20", {0.0f, 0.0f}, 44.0f, palette::white, &marker,
                         Align::Center, {90.0f, 60.0f});
  secs.order = 63;

  // The driver sits on a third object of its own because the outline and the marker are switched
  // off below. On either of them it would be switched off too and could not bring them back.
  auto& ghost = s.create(std::string(look.name) + "GhostDriver").add<DownGhost>();
  ghost.hero = hero.get<DPlayer_2>();
  ghost.respawn = respawn;
  ghost.outline = outline;
  ghost.marker = marker;
  ghost.gauge = gauge;
  ghost.seconds = secs;
  outline.setActive(false);
  marker.setActive(false);
}

// Plain pointers that own nothing; the buttons belong to the scene. They let the pause manager be
// given the buttons after they are made.
struct TurnPair {
  Button* left = nullptr;
  Button* right = nullptr;
};

// Player 2 sits across the table: its buttons are at the top edge, its left on the screen's
// right, and their arrows drawn turned round so that they point the way its hero goes for it.
TurnPair buildTurnButtons(Scene& s, DPlayer_2& player, bool top, Color accent, std::pair<int, int> keys) {
  // The button handlers keep this Ref and check it on each press and release, so a button that
  // outlasts its hero does nothing.
  Ref<DPlayer_2> p = player;
  const float y = top ? 790.0f : -790.0f;
  // The sign swaps the sides. At the bottom x is 290, so left is at -290 and right at 290. At the
  // top x is -290, so the left button lands at 290 and the right one at -290, as seen by a player
  // sitting opposite.
  const float x = top ? -290.0f : 290.0f;
  const char* leftName = top ? "P2 Left" : "P1 Left";
  const char* rightName = top ? "P2 Right" : "P1 Right";
  auto& left = ui::holdButton(
      s, leftName, top ? Icon::Right : Icon::Left, {-x, y}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->LeftButtonDown(); }, [p] { if (auto* d = p.get()) d->LeftButtonUp(); }, nullptr,
      accent);
  auto& right = ui::holdButton(
      s, rightName, top ? Icon::Left : Icon::Right, {x, y}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->RightButtonDown(); }, [p] { if (auto* d = p.get()) d->RightButtonUp(); },
      nullptr, accent);
  // Each button also answers to one key, so keyboard and touch go through the same handlers.
  left.keys = {keys.first};
  right.keys = {keys.second};
  for (Button* b : {&left, &right}) {
    b->fill = palette::deep.withAlpha(0.6f);
    b->discSize = 200.0f;
  }
  return {&left, &right};
}

// Links the score to both heroes and their shields. It needs both heroes complete, because each
// one is given the other and the shields are looked up as their children.
void wireScore(Scene& s, const TwoPlayerTexts& t, GameObject& hero1, GameObject& hero2, GameObject& scoreObject) {
  auto& caption = ui::label(s, "ScoreCaption", std::string(t.scoreCaption), {-300.0f, 40.0f}, 28.0f, palette::dim);
  caption.size = {420.0f, 40.0f};
  auto& score = ui::label(s, "ScoreLabel", "0 / 0", {-300.0f, -20.0f}, 64.0f, palette::white);
  score.size = {420.0f, 80.0f};
  score.glow = true;
  scoreObject.add<Record2PlayerManager>().textRecordNo = score;

  // The heroes carry two different score components, Record2Player on the first and Record22Player
  // on the second. Each one's player2 field means the other hero, so on the second hero it points
  // back to the first.
  auto& r1 = hero1.add<Record2Player>();
  r1.script = scoreObject;
  r1.player2 = hero2;
  auto& r2 = hero2.add<Record22Player>();
  r2.script = scoreObject;
  r2.player2 = hero1;
  for (GameObject* hero : {&hero1, &hero2}) {
    // The child is used without a null check, so both heroes must have come from buildHero, and
    // the name must match the one makeShield gives.
    GameObject* shield = hero->child("Shield");
    auto& breaker = shield->add<Armor2Player>();
    breaker.record = *hero;
    breaker.can = scoreObject;
  }
}

// Puts this mode's wording on the pause panel after it is built. The labels are found by name and
// used without a check, so renaming one in the panel's builder would break this at run time rather
// than at compile time.
void relabelPause(const PausePanel& p, const TwoPlayerTexts& t) {
  p.root->child("PauseTitle")->get<Label>()->text = t.pauseTitle;
  p.root->child("PauseHint")->get<Label>()->text = t.pauseHint;
  p.resume->caption = t.pauseContinue;
  p.menu->caption = t.pauseMenu;
}

void relabelGameOver(const GameOverPanelParts& g, const TwoPlayerTexts& t) {
  g.root->child("GameOverTitle")->get<Label>()->text = t.overTitle;
  g.root->child("GameOverHint")->get<Label>()->text = t.overHint;
  // The resume caption is a separate label under the button, unlike the restart and menu captions,
  // which are the buttons' own.
  g.resume->object().child("ResumeCaption")->get<Label>()->text = t.overResume;
  g.restart->caption = t.overRestart;
  g.menu->caption = t.overMenu;
}

}  // namespace

// Puts the scene together in an order set by what needs what: pace, pause button and panels first,
// then the heroes, then the components that point at them. Button handlers come last, since their
// managers must exist by then.
void buildTwoPlayerScene(Scene& s) {
  const TwoPlayerTexts& t = twoPlayerTexts(s.engine().prefs().getString(keys::lang));
  buildArena(s);

  GameObject& centre = s.create("SpawnPoint");
  GameObject& spawnerObject = s.create("Spawner");
  auto& spawner = spawnerObject.add<Spawner>();
  spawner.obj = centre;
  spawner.hexagonPrefab = ringsWithoutCoins();
  // One pace object for the whole run: the slow-time component of both heroes and the pause
  // manager all point at it.
  GameObject& pace = s.create("TimeSpeed");
  pace.add<TimeSpeed>();

  // Made without a handler, because the pause manager it calls does not exist yet; onClick is set
  // further down. Escape and P do the same as a press.
  auto& pauseButton = ui::button(s, "PauseButton", "", Icon::Pause, {440.0f, 0.0f}, {130.0f, 130.0f}, nullptr);
  pauseButton.keys = {SDLK_ESCAPE, SDLK_p};
  const PausePanel pausePanel = buildPausePanel(s);
  relabelPause(pausePanel, t);
  const GameOverPanelParts gameOver = buildGameOverPanel(s);
  relabelGameOver(gameOver, t);

  GameObject& run = s.create("TwoPlayerRun");
  // The heroes need the run object when they are built, and this component needs the finished
  // heroes. So it is added first and its fields are filled in after both are made.
  auto& respawn = run.add<RespawnPlayer>();
  GameObject& hero1 = buildHero(s, kHero1, run);
  GameObject& hero2 = buildHero(s, kHero2, run);
  for (GameObject* hero : {&hero1, &hero2}) {
    auto& slow = hero->add<Player2TimeSpeed>();
    slow.timeSpeed = pace;
  }
  respawn.player1 = hero1;
  respawn.player2 = hero2;
  // The armour fields get the heroes themselves, since buildHero puts ArmorItem2Player on the hero
  // and not on the shield.
  respawn.armorPlayer1 = hero1;
  respawn.armorPlayer2 = hero2;
  respawn.gameOverPanel = gameOver.root;
  respawn.buttonPause = pauseButton.object();
  respawn.spawner = spawnerObject;
  buildGhost(s, kHero1, hero1, respawn);
  buildGhost(s, kHero2, hero2, respawn);

  GameObject& scoreObject = s.create("Score");
  wireScore(s, t, hero1, hero2, scoreObject);

  // Player 1 turns with A and D, player 2 with the left and right arrow keys, so both can share
  // one keyboard.
  const TurnPair p1 = buildTurnButtons(s, *hero1.get<DPlayer_2>(), false, kHero1.outer, {SDLK_a, SDLK_d});
  const TurnPair p2 = buildTurnButtons(s, *hero2.get<DPlayer_2>(), true, kHero2.outer, {SDLK_LEFT, SDLK_RIGHT});

  auto& pause = s.create("PauseManager").add<Player2PauseManager>();
  pause.panelPause = pausePanel.root;
  pause.buttonPause = pauseButton.object();
  // The pause manager gets all four turn buttons as objects, which is why they have to be built
  // before it.
  pause.left = p1.left->object();
  pause.right = p1.right->object();
  pause.left2 = p2.left->object();
  pause.right2 = p2.right->object();
  pause.timeSpeed = pace;
  pause.player = hero1;
  pause.player2 = hero2;
  // The three pause handlers share this Ref and do nothing if the manager is gone.
  Ref<Player2PauseManager> m = pause;
  pauseButton.onClick = [m] { if (auto* p = m.get()) p->PauseButton(); };
  pausePanel.resume->onClick = [m] { if (auto* p = m.get()) p->ResumeButton(); };
  pausePanel.menu->onClick = [m] { if (auto* p = m.get()) p->MenuButton(); };

  // Sits on the same object as RespawnPlayer and is given the same game over panel, pause button
  // and spawner, so a change to one of these must be made in both places.
  auto& over = run.add<Game2OverButtonManager>();
  over.Panel = gameOver.root;
  over.pauseButton = pauseButton.object();
  over.player = hero1;
  over.player2 = hero2;
  over.crystal = kResumePrice;
  // The panel's price label, which belongs with the revival price set just above.
  over.textCrystal2 = gameOver.price;
  over.spawner = spawnerObject;
  Ref<Game2OverButtonManager> g = over;
  gameOver.resume->onClick = [g] { if (auto* x = g.get()) x->ResumeButton(); };
  gameOver.restart->onClick = [g] { if (auto* x = g.get()) x->RestartButton(); };
  gameOver.menu->onClick = [g] { if (auto* x = g.get()) x->MenuButton(); };
}

}  // namespace hx
