// The run-scene kit: the survival run's pieces, and the definition that strings them together.
#include "scenes/run/run_scene.hpp"

#include "run/game_over_stats.hpp"

#include <SDL_keycode.h>

#include "content/sound/sounds.hpp"
#include "core/run_pace.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/exact_math.hpp"
#include "engine/widgets/sprite.hpp"
#include "heroes/hero_look.hpp"
#include "run/armor_power_up.hpp"
#include "run/game_over_buttons.hpp"
#include "run/hero_controller.hpp"
#include "run/pause_manager.hpp"
#include "run/ring_pass_flash.hpp"
#include "run/ring_spawner.hpp"
#include "run/run_coins.hpp"
#include "run/shrink_marker.hpp"
#include "run/shrink_power_up.hpp"
#include "run/shrinking_ring.hpp"
#include "run/skill_charges.hpp"
#include "run/slow_time_power_up.hpp"
#include "run/survival_score.hpp"
#include "replay/ghost.hpp"
#include "replay/share_offer.hpp"
#include "scenes/run/ring_templates.hpp"
#include "settings/volumes.hpp"
#include "ui/bind.hpp"
#include "ui/neon_background.hpp"
#include "ui/order.hpp"
#include "ui/pieces.hpp"
#include "ui/toast.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Gives a null clip when the engine has no sound bank, so a scene can still be built without
// audio.
std::shared_ptr<const Clip> sound(Scene& s, Sound which) {
  const ClipBank* bank = s.engine().sounds();
  return bank ? bank->get(which) : nullptr;
}

// Both kinds come back as DPlayer, so buildHero wires the same fields whichever controller the
// definition asks for.
DPlayer& addController(GameObject& root, RunDefinition::Controller kind) {
  if (kind == RunDefinition::Controller::Dungeon) return root.add<DPlayer1>();
  return root.add<DPlayer>();
}

}  // namespace

void buildArena(Scene& s) {
  s.create("Background").add<NeonBackground>();

  GameObject& orbit = s.create("Orbit");
  auto& guide = orbit.add<Sprite>(CircleShape{{0.0f, 0.0f}, kOrbitRadius}, palette::violet.withAlpha(0.18f),
                                  ui::order::kWorld);
  // A stroke width turns the filled disc into a thin outline along the path the hero orbits on.
  guide.layers[0].stroke = 0.015f;

  GameObject& core = s.create("Core");
  core.add<Rotator>();
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i) hex.push_back(rotated({0.34f, 0.0f}, 60.0f * static_cast<float>(i)));
  auto& coreSprite = core.add<Sprite>(PolygonShape{hex}, palette::cyan, 5);
  coreSprite.layers[0].stroke = 0.05f;
  coreSprite.glow = 0.05f;
  coreSprite.layers.push_back({PolygonShape{hex}, palette::deep, 0.0f});
  // The dark fill was pushed last and would cover the inner half of the outline; the swap puts it
  // underneath. The stroke has to be set before this, while the outline is still layer 0.
  std::swap(coreSprite.layers[0], coreSprite.layers[1]);
}

// The default staged spawner. It copies the five stage banners out of run.hud, so the HUD must be
// built first; ringTemplates() is called with its default, which includes coins and power-ups.
void buildStagedSpawner(Scene& s, RunParts& run) {
  auto& spawner = addSpawner<Spawner>(s, run, [] { return ringTemplates(); });
  spawner.textStage1 = run.hud.banners[0];
  spawner.textStage2 = run.hud.banners[1];
  spawner.textStage3 = run.hud.banners[2];
  spawner.textStage4 = run.hud.banners[3];
  spawner.textStage5 = run.hud.banners[4];
}

// Builds one hero with its sounds, shield, marker, death effect and controller. The game-over
// panel, pause button, spawner and won object are copied out of `run` here, so whatever sets them
// has to run earlier; a later change to `run` would not reach the controller.
RunHero buildHero(Scene& s, RunParts& run, const HeroPlace& place) {
  GameObject& root = s.create(place.name);
  root.localPosition = place.start;
  // At the level its recipe sets, as every effect: under the music, since it is held for most of a run.
  auto& turnSound = root.add<AudioSource>(sound(s, Sound::Turn), 1.0f, true);
  auto& deathSound = root.add<AudioSource>(sound(s, Sound::Death), 1.0f, false);
  // The turn sound follows the effects slider as it moves; the death sound takes it once.
  root.add<SoundVolume1>().source = turnSound;
  root.add<SoundVolume>().source = deathSound;

  GameObject& body = makeHeroBody(s, root);
  GameObject& shield = makeShield(s, body);
  shield.add<ArmorPlayer>().record = body;
  // A shrunk hero is small enough to lose among the walls: a pulsing ring marks it.
  GameObject& marker = s.create("ShrinkMarker", &root);
  auto& ring = marker.add<Sprite>();
  ring.order = 32;
  ring.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius * 2.4f}, palette::lime, kHeroRadius * 0.5f});
  // Starts fully transparent; ShrinkMarker holds the sprite and the body it needs to show the
  // ring.
  ring.color.a = 0.0f;
  auto& shrinkMarker = marker.add<ShrinkMarker>();
  shrinkMarker.body = body;
  shrinkMarker.ring = ring;

  // Created without a parent, unlike the marker, and tied to the hero through `follow` instead. It
  // stays inactive until something switches it on.
  GameObject& burst = s.create("DeathEffect");
  auto& effect = burst.add<DeathBurst>();
  effect.follow = body;
  burst.setActive(false);

  auto& player = addController(root, run.def->controller);
  player.keepHero = run.def->controller == RunDefinition::Controller::Survival;
  player.curentLVL = run.def->stage;
  player.GameOverPanel = run.gameOver.root;
  player.pauseButton = run.hud.pauseButton;
  player.spawner = run.spawner;
  player.win = run.won;
  player.deathh = burst;
  player.playerr = body;
  player.haha = turnSound;
  player.deathSound = deathSound;
  // The two nulls are the turn buttons, which buildTurnButtons fills in once the heroes are all
  // built.
  return {&root, &player, &body, &burst, nullptr, nullptr};
}

// Puts the power-up and coin components on the hero's body and links them to the HUD. It needs the
// shield from buildHero, found by the child name "Shield", and run.pace, which slow time acts on.
void equipBody(Scene& /*s*/, RunParts& run, RunHero& hero) {
  GameObject& body = *hero.body;
  const SurvivalHud& hud = run.hud;
  auto& armour = body.add<ArmorItem>();
  armour.armor = body.child("Shield");
  armour.skil = hud.armour.button;
  armour.fill = hud.armour.gauge;

  auto& little = body.add<LittlePlayer>();
  little.skil = hud.shrink.button;
  little.fill = hud.shrink.gauge;

  auto& slow = body.add<PlayerTimeSpeed>();
  slow.timeSpeed = run.pace;
  slow.skil = hud.slowTime.button;
  slow.fill = hud.slowTime.gauge;

  body.add<MoneyPlayer>().textMoneyGame = hud.coins;
}

// The default score: the counter lives on the body, while the pop effect sits on the HUD label it
// animates and reads the counter through `score`.
void addBestScore(Scene& /*s*/, RunParts& run, RunHero& hero) {
  auto& score = hero.body->add<RecordPlayer>();
  score.textRecordNo = run.hud.score;
  auto& pop = run.hud.score->object().add<PassPop>();
  pop.score = score;
  pop.label = run.hud.score->object();
}

// Links the HUD's skill bar to one hero. The body must already carry the three power-up components
// from equipBody, because the results of get are dereferenced straight away.
void wireSkills(RunParts& run, RunHero& hero) {
  const SurvivalHud& hud = run.hud;
  auto& stock = hud.skillBar->add<SkillNr>();
  stock.litl = hud.shrink.count;
  stock.def = hud.armour.count;
  stock.tim = hud.slowTime.count;
  stock.lit = hud.shrink.button;
  stock.de = hud.armour.button;
  stock.ti = hud.slowTime.button;

  // A skill button both spends a charge and starts the power-up.
  Ref<SkillNr> nr = stock;
  GameObject& body = *hero.body;
  // Joins two handlers into one, run in order. Here the charge stock hears of a press before the
  // power-up does, and assigning onClick replaces whatever handler was there.
  const auto both = [](std::function<void()> a, std::function<void()> b) {
    return [a = std::move(a), b = std::move(b)] {
      a();
      b();
    };
  };
  hud.shrink.button->onClick = both(ui::call(nr, &SkillNr::klicklitl), ui::call(*body.get<LittlePlayer>(), &LittlePlayer::litlklick));
  hud.armour.button->onClick = both(ui::call(nr, &SkillNr::klickdef), ui::call(*body.get<ArmorItem>(), &ArmorItem::armkliock));
  hud.slowTime.button->onClick =
      both(ui::call(nr, &SkillNr::klicktime), ui::call(*body.get<PlayerTimeSpeed>(), &PlayerTimeSpeed::klicktime));
}

// Makes the left and right hold buttons for one hero and stores them in it, where wirePause later
// reads them. Pressing and releasing go to separate controller methods, so a turn lasts as long as
// the hold.
void buildTurnButtons(Scene& s, RunHero& hero, const HeroPlace& place) {
  const auto make = [&](const TurnButtonPlace& at) -> Button& {
    return ui::holdButton(s, {.name = at.name,
                              .icon = at.icon,
                              .at = at.at,
                              .size = place.buttonSize,
                              .accent = at.accent,
                              .keys = at.keys,
                              .fill = palette::deep,  // solid: a wall passes under the button, not through it
                              .discSize = place.discSize,
                              .discOffset = {at.at.x < 0.0f ? place.discOffset.x : -place.discOffset.x,
                                             place.discOffset.y},
                              .order = ui::order::kBackdrop - 2,
                              .bleed = true});
  };
  hero.left = &ui::bindHold(make(place.left), *hero.controller, &DPlayer::LeftButtonDown, &DPlayer::LeftButtonUp);
  hero.right = &ui::bindHold(make(place.right), *hero.controller, &DPlayer::RightButtonDown, &DPlayer::RightButtonUp);
}

// Needs at least one hero with its turn buttons built, since it takes the front hero and
// dereferences both buttons. With several heroes, only the first one's body and buttons are handed
// to the pause manager.
void wirePause(Scene& s, RunParts& run) {
  run.pause = buildPausePanel(s, run.texts);
  auto& pause = s.create("PauseManager").add<PauseManager>();
  const RunHero& hero = run.heroes.front();
  pause.panelPause = run.pause.root;
  pause.buttonPause = run.hud.pauseButton;
  pause.left = hero.left->object();
  pause.right = hero.right->object();
  pause.timeSpeed = run.pace;
  pause.player = hero.body;
  run.pauseManager = &pause;

  auto& button = *run.hud.pauseButton->get<Button>();
  ui::bind(button, pause, &PauseManager::PauseButton);
  button.keys = {SDLK_p};
  button.back = true;
  ui::bind(*run.pause.resume, pause, &PauseManager::ResumeButton);
  ui::bind(*run.pause.menu, pause, &PauseManager::MenuButton);
}

// Connects the end panel to the first hero, so there must be one, and the panel root must exist.
// The manager gets the spawner, controller and death effect as well as the body, since resuming
// has to carry on the same run.
void wireGameOver(RunParts& run) {
  const GameOverPanelParts& parts = run.gameOver;
  const RunHero& hero = run.heroes.front();
  auto& over = parts.root->add<GameOverButtonManager>();
  over.Panel = parts.root;
  over.pauseButton = run.hud.pauseButton;
  over.player = hero.body;
  over.crystal = run.def->resumePrice;
  over.textCrystal2 = parts.price;
  over.spawner = run.spawner;
  over.controller = hero.controller;
  over.deathEffect = hero.deathEffect;
  run.gameOverManager = &over;

  ui::bind(*parts.resume, over, &GameOverButtonManager::ResumeButton);
  ui::bind(*parts.restart, over, &GameOverButtonManager::RestartButton);
  ui::bind(*parts.menu, over, &GameOverButtonManager::MenuButton);

  auto& stats = parts.root->add<GameOverStats>();
  // Both are looked up on the body, so this has to come after equipBody and the score step.
  stats.score = hero.body->get<RecordPlayer>();
  stats.coins = hero.body->get<MoneyPlayer>();
  stats.over = over;
  showAccountOn(stats, parts, run.texts);
  stats.coinsText = parts.coins;
  stats.coinsPattern = run.texts[RunText::ToBank];
}

// Assembles a whole run scene from a definition. The order matters because later steps copy
// pointers out of `run`: HUD, end panel, spawner, pace and won piece come first, then the heroes,
// then the wiring that needs finished heroes. `run` keeps a pointer to def, so the definition must
// outlive it.
RunParts buildRunScene(Scene& s, const RunDefinition& def) {
  RunParts run{.def = &def, .texts = RunTexts(s, kRunTexts)};
  buildArena(s);
  run.hud = buildSurvivalHud(s, run.texts);
  // A custom piece wins over the stock panel. With neither, gameOver.root stays unset and the
  // stock game-over wiring below is skipped.
  if (def.gameOverPanelPiece) def.gameOverPanelPiece(s, run);
  else if (def.gameOverPanel) run.gameOver = buildGameOverPanel(s, run.texts);

  run.spawnPoint = &s.create("SpawnPoint");
  // Custom without a piece falls back to the staged spawner, so there is a spawner step either
  // way; the score choice below works the same way.
  if (def.spawner == RunDefinition::Spawner::Custom && def.spawnerPiece) def.spawnerPiece(s, run);
  else buildStagedSpawner(s, run);

  // Made before the heroes because equipBody hands this object to slow time.
  run.pace = &s.create("TimeSpeed");
  run.pace->add<TimeSpeed>();
  if (def.wonPiece) def.wonPiece(s, run);

  for (const HeroPlace& place : def.heroes) {
    RunHero hero = buildHero(s, run, place);
    equipBody(s, run, hero);
    if (def.score == RunDefinition::Score::Custom && def.scorePiece) def.scorePiece(s, run, hero);
    else addBestScore(s, run, hero);
    // Stored only once equipped and scored. Code that keeps a reference into run.heroes has to
    // wait until this loop ends, as push_back may move the elements.
    run.heroes.push_back(hero);
  }
  // There is one skill bar, and its buttons act on the first hero only.
  if (!run.heroes.empty()) wireSkills(run, run.heroes.front());
  // The loop above adds one hero per place in order, so the same index pairs a hero with its own
  // place.
  for (std::size_t i = 0; i < run.heroes.size(); ++i) buildTurnButtons(s, run.heroes[i], def.heroes[i]);

  if (def.pausePiece) def.pausePiece(s, run);
  else if (def.pausePanel && !run.heroes.empty()) wirePause(s, run);
  if (def.gameOverPiece) def.gameOverPiece(s, run);
  else if (run.gameOver.root && !run.heroes.empty()) wireGameOver(run);
  // Runs after the stock wiring, so a definition can adjust or replace what was set up above.
  if (def.extra) def.extra(s, run);
  // The best run of this mode beside the player's (not in two players: two heroes are enough).
  if (def.heroes.size() == 1) addGhost(s, def.heroes.front());
  addShareOffer(s, run);
  return run;
}

void addGhost(Scene& s, const HeroPlace& place) {
  GameObject& o = s.create("Ghost");
  auto& look = o.add<Sprite>(CircleShape{{0.0f, 0.0f}, kHeroRadius * 3.0f}, palette::white, 29);
  look.layers.push_back({CircleShape{{0.0f, 0.0f}, kHeroRadius * 3.0f}, palette::cyan, kHeroRadius * 0.6f});
  // Invisible at first; ReplayGhost holds the sprite as its look.
  look.color.a = 0.0f;
  auto& ghost = o.add<replay::ReplayGhost>();
  ghost.look = look;
  ghost.orbit = place.start.length();
  // Orbit and angle both come from the start position: (0, -1.5) gives an orbit of 1.5 and an
  // angle of -90 degrees. The angle uses the exact maths also used for the ring walls, which gives
  // the same result on every machine.
  ghost.startDegrees = exact::atan2(place.start.y, place.start.x) * 180.0f / std::numbers::pi_v<float>;
}

// Adds the Share and Watch Replay buttons, a toast and the ShareOffer that ties them together. The
// buttons are 450 apart and 420 wide, which leaves a gap of 30 between them.
void addShareOffer(Scene& s, RunParts& run) {
  // Over every end panel (a stage's sit higher than the survival one), below their cards; what
  // they get is no part of the run.
  const auto make = [&s](const std::string& name, std::string caption, Icon icon, float x, Color accent) -> Button& {
    Button& b = ui::button(s, {.name = name, .caption = std::move(caption), .icon = icon, .at = {x, -640.0f},
                               .size = {420.0f, 110.0f}, .accent = accent, .captionSize = 34.0f,
                               .order = ui::order::kShop + 5});
    b.partOfRun = false;
    // Both buttons start hidden; ShareOffer is given their objects, not just their click handlers,
    // so it can show them.
    b.object().setActive(false);
    return b;
  };
  const std::string watchName = "Watch Replay", shareName = "Share";
  Button& watch = make(watchName, run.texts[RunText::Watch], Icon::Play, -225.0f, palette::cyan);
  Button& share = make(shareName, run.texts[RunText::Share], Icon::Star, 225.0f, palette::gold);
  Toast& toast = ui::toast(s, {.name = "ShareToast", .at = {0.0f, -770.0f}});
  auto& offer = s.create("ShareOffer").add<replay::ShareOffer>();
  offer.button = share.object();
  offer.watchButton = watch.object();
  offer.toast = toast;
  offer.sharedText = run.texts[RunText::Shared];
  ui::bind(share, offer, &replay::ShareOffer::Share);
  ui::bind(watch, offer, &replay::ShareOffer::Watch);
}

}  // namespace hx
