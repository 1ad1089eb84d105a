// Scene 1, the survival run, as a scene editor would have saved it: objects, components,
// their wiring and their values.
#include "scenes/survival_scene.hpp"

#include <SDL_keycode.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "levels/gates.hpp"
#include "run/armor_item.hpp"
#include "run/dplayer.hpp"
#include "run/game_over_buttons.hpp"
#include "run/hexagon.hpp"
#include "run/little_player.hpp"
#include "run/money_player.hpp"
#include "run/pause_manager.hpp"
#include "run/player_time_speed.hpp"
#include "run/record_player.hpp"
#include "run/skill_nr.hpp"
#include "run/spawner.hpp"
#include "run/time_speed.hpp"
#include "scenes/hero_look.hpp"
#include "scenes/look/gate_look.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ring_templates.hpp"
#include "scenes/survival_hud.hpp"
#include "scenes/survival_panels.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

// Price of the first resume in crystals; it doubles with each resume of the run.
constexpr int kResumePrice = 10;

// Returns null when the engine has no sound bank, so the scene can still be built; the audio
// sources then receive a null clip.
std::shared_ptr<const Clip> sound(Scene& s, Sound which) {
  const SoundBank* bank = s.engine().sounds();
  return bank ? bank->get(which) : nullptr;
}

// Creates the parts that take no wiring: the background, the faint orbit line and the turning
// core.
void buildArena(Scene& s) {
  s.create("Background").add<NeonBackground>();

  GameObject& orbit = s.create("Orbit");
  auto& guide = orbit.add<Sprite>(CircleShape{{0.0f, 0.0f}, kOrbitRadius}, palette::violet.withAlpha(0.18f), -50);
  // A stroke above zero draws an outline, so the orbit is a thin circle and not a filled disc.
  guide.layers[0].stroke = 0.015f;

  GameObject& core = s.create("Core");
  core.add<Rotator>();
  std::vector<Vec2> hex;
  // Corners lie at 0, 60, 120 degrees and so on, so the hexagon has flat edges at the top and
  // bottom.
  for (int i = 0; i < 6; ++i) hex.push_back(rotated({0.34f, 0.0f}, 60.0f * static_cast<float>(i)));
  auto& coreSprite = core.add<Sprite>(PolygonShape{hex}, palette::cyan, 5);
  coreSprite.layers[0].stroke = 0.05f;
  coreSprite.glow = 0.05f;
  coreSprite.layers.push_back({PolygonShape{hex}, palette::deep, 0.0f});
  // The constructor made the outline layer 0 and the fill was added after it. Layers draw in
  // order, so without the swap the fill would cover the inner half of the outline.
  std::swap(coreSprite.layers[0], coreSprite.layers[1]);
}

// What the later wiring steps need from the hero; the pointers refer to objects the scene owns.
struct Hero {
  DPlayer* controller = nullptr;
  GameObject* body = nullptr;
  GameObject* deathEffect = nullptr;
};

// Splits the hero into a root, which holds the controller and sounds, and a body, which is the
// visible part. The HUD, game-over panel and spawner must exist already, because the controller is
// given references to them.
Hero buildHero(Scene& s, const SurvivalHud& hud, GameObject& gameOver, GameObject& spawner) {
  GameObject& root = s.create("Hero");
  // Starts at the lowest point of the orbit, straight below the core.
  root.localPosition = {0.0f, -kOrbitRadius};
  auto& turnSound = root.add<AudioSource>(sound(s, Sound::Turn), 0.55f, true);
  auto& deathSound = root.add<AudioSource>(sound(s, Sound::Death), 1.0f, false);

  GameObject& body = makeHeroBody(s, root);
  GameObject& shield = makeShield(s, body);
  shield.add<ArmorPlayer>().record = body;

  // The burst is an object of its own and not a child of the hero, so hiding the hero does not
  // hide it; follow tells it which object to go by.
  GameObject& burst = s.create("DeathEffect");
  auto& effect = burst.add<DeathBurst>();
  effect.follow = body;
  burst.setActive(false);

  auto& player = root.add<DPlayer>();
  player.keepHero = true;
  player.GameOverPanel = gameOver;
  player.pauseButton = hud.pauseButton;
  player.spawner = spawner;
  player.deathh = burst;
  player.playerr = body;
  player.haha = turnSound;
  player.deathSound = deathSound;
  return {&player, &body, &burst};
}

// The power-ups, coins and score live on the body: it is what touches the pickups.
void equipBody(GameObject& body, const SurvivalHud& hud, GameObject& pace) {
  auto& armour = body.add<ArmorItem>();
  // Finds the shield by name, so makeShield must have run on this body first.
  armour.armor = body.child("Shield");
  armour.skil = hud.armour.button;
  armour.fill = hud.armour.gauge;

  auto& little = body.add<LittlePlayer>();
  little.skil = hud.shrink.button;
  little.fill = hud.shrink.gauge;

  auto& slow = body.add<PlayerTimeSpeed>();
  slow.timeSpeed = pace;
  slow.skil = hud.slowTime.button;
  slow.fill = hud.slowTime.gauge;

  body.add<MoneyPlayer>().textMoneyGame = hud.coins;
  body.add<RecordPlayer>().textRecordNo = hud.score;
}

// Connects the skill buttons to both the stock of charges and the effects. It must run after
// equipBody: the lookups below would otherwise find no components, and a tap would reach the stock
// but start no effect.
void wireSkills(const SurvivalHud& hud, GameObject& body) {
  auto& stock = hud.skillBar->add<SkillNr>();
  stock.litl = hud.shrink.count;
  stock.def = hud.armour.count;
  stock.tim = hud.slowTime.count;
  stock.lit = hud.shrink.button;
  stock.de = hud.armour.button;
  stock.ti = hud.slowTime.button;

  // The handlers stay on the buttons after this function returns, so they hold Refs and check them
  // on each tap rather than keep plain pointers.
  Ref<SkillNr> nr = stock;
  Ref<LittlePlayer> little = body.get<LittlePlayer>();
  Ref<ArmorItem> armour = body.get<ArmorItem>();
  Ref<PlayerTimeSpeed> slow = body.get<PlayerTimeSpeed>();
  // A tap tells the stock first and the power-up second. The two calls share no result here, so
  // whatever links a charge to its effect has to be kept inside those classes.
  hud.shrink.button->onClick = [nr, little] {
    if (auto* n = nr.get()) n->klicklitl();
    if (auto* l = little.get()) l->litlklick();
  };
  hud.armour.button->onClick = [nr, armour] {
    if (auto* n = nr.get()) n->klickdef();
    if (auto* a = armour.get()) a->armkliock();
  };
  hud.slowTime.button->onClick = [nr, slow] {
    if (auto* n = nr.get()) n->klicktime();
    if (auto* t = slow.get()) t->klicktime();
  };
}

// Holding counts, not tapping: press and release go to separate controller methods, so both
// callbacks are needed for a turn to end.
std::pair<Button*, Button*> buildTurnButtons(Scene& s, DPlayer& player) {
  Ref<DPlayer> p = player;
  // The two buttons span -510 to -70 and 70 to 510, and their top edge at -640 stays just below
  // the skill strip, which ends at -638.
  auto& left = ui::holdButton(
      s, "LeftButton", Icon::Left, {-290.0f, -790.0f}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->LeftButtonDown(); }, [p] { if (auto* d = p.get()) d->LeftButtonUp(); });
  // The arrow key and the letter key act like a finger on the same button.
  left.keys = {SDLK_LEFT, SDLK_a};
  left.fill = palette::deep.withAlpha(0.6f);
  left.discSize = 200.0f;
  auto& right = ui::holdButton(
      s, "RightButton", Icon::Right, {290.0f, -790.0f}, {440.0f, 300.0f},
      [p] { if (auto* d = p.get()) d->RightButtonDown(); }, [p] { if (auto* d = p.get()) d->RightButtonUp(); },
      nullptr, palette::magenta);
  right.keys = {SDLK_RIGHT, SDLK_d};
  right.fill = palette::deep.withAlpha(0.6f);
  right.discSize = 200.0f;
  return {&left, &right};
}

// Builds the pause panel and gives PauseManager what it has to act on: the panel, the pause and
// turn buttons, the time control and the body.
void wirePause(Scene& s, const SurvivalHud& hud, const std::pair<Button*, Button*>& turns, GameObject& pace,
               GameObject& body) {
  const PausePanel panel = buildPausePanel(s);
  auto& pause = s.create("PauseManager").add<PauseManager>();
  pause.panelPause = panel.root;
  pause.buttonPause = hud.pauseButton;
  pause.left = turns.first->object();
  pause.right = turns.second->object();
  pause.timeSpeed = pace;
  pause.player = body;

  Ref<PauseManager> m = pause;
  // get<Button>() is used without a check, which relies on pauseButton being the button's own
  // object, as buildSurvivalHud returns it.
  hud.pauseButton->get<Button>()->onClick = [m] { if (auto* p = m.get()) p->PauseButton(); };
  // The keys belong to the button, so Escape and P run the same handler as a tap.
  hud.pauseButton->get<Button>()->keys = {SDLK_ESCAPE, SDLK_p};
  panel.resume->onClick = [m] { if (auto* p = m.get()) p->ResumeButton(); };
  panel.menu->onClick = [m] { if (auto* p = m.get()) p->MenuButton(); };
}

// Puts the manager on the panel's root and connects the three buttons. It takes the hero's
// controller, body and death effect because resuming has to bring a lost run back.
void wireGameOver(const GameOverPanelParts& parts, const SurvivalHud& hud, const Hero& hero, GameObject& spawner) {
  auto& over = parts.root->add<GameOverButtonManager>();
  over.Panel = parts.root;
  over.pauseButton = hud.pauseButton;
  over.player = hero.body;
  over.crystal = kResumePrice;
  // The label shows the price and the line above sets it, so both are handed to the same manager.
  over.textCrystal2 = parts.price;
  over.spawner = spawner;
  over.controller = hero.controller;
  over.deathEffect = hero.deathEffect;

  Ref<GameOverButtonManager> g = over;
  parts.resume->onClick = [g] { if (auto* m = g.get()) m->ResumeButton(); };
  parts.restart->onClick = [g] { if (auto* m = g.get()) m->RestartButton(); };
  parts.menu->onClick = [g] { if (auto* m = g.get()) m->MenuButton(); };
}

}  // namespace

// Builds the whole run in order of dependence: the HUD and game-over panel come before the hero
// that refers to them, the body is equipped before its skills are wired, and the turn buttons
// exist before the pause manager that takes them.
void buildSurvivalScene(Scene& s) {
  buildArena(s);
  const SurvivalHud hud = buildSurvivalHud(s);
  const GameOverPanelParts gameOver = buildGameOverPanel(s);

  // The spawner gets this object as its obj; left at the default position, it shares the centre
  // with the core.
  GameObject& centre = s.create("SpawnPoint");
  GameObject& spawnerObject = s.create("Spawner");
  auto& spawner = spawnerObject.add<Spawner>();
  spawner.obj = centre;
  // The spawner receives the ring templates and the five stage banners here, with textStage1
  // matching banners[0].
  spawner.hexagonPrefab = ringTemplates();
  spawner.textStage1 = hud.banners[0];
  spawner.textStage2 = hud.banners[1];
  spawner.textStage3 = hud.banners[2];
  spawner.textStage4 = hud.banners[3];
  spawner.textStage5 = hud.banners[4];

  // One object for the pace of the run, shared by the slow-time skill and the pause manager, so
  // both act on the same component.
  GameObject& pace = s.create("TimeSpeed");
  pace.add<TimeSpeed>();

  const Hero hero = buildHero(s, hud, *gameOver.root, spawnerObject);
  equipBody(*hero.body, hud, pace);
  wireSkills(hud, *hero.body);
  const auto turns = buildTurnButtons(s, *hero.controller);
  wirePause(s, hud, turns, pace, *hero.body);
  wireGameOver(gameOver, hud, hero, spawnerObject);

  // In about one run of four a portal to the bonus level of world 1 or 2 waits on the orbit.
  GameObject& gate1 = makeGateObject(s, 1, 90.0f);
  gate1.add<UpLevelGame>();
  GameObject& gate2 = makeGateObject(s, 2, 90.0f);
  gate2.add<UpLevel2Game>();
  auto& gates = s.create("Gates").add<RandomLevelGame>();
  gates.levelgameRandom = gate1;
  gates.level2gameRandom = gate2;
}

}  // namespace hx
