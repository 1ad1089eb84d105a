// The level run scenes, as a scene editor would have saved them: one builder for every stage
// of the table and one for the bonus levels.
#include "scenes/levels/level_run_scene.hpp"

#include <SDL_keycode.h>

#include <string>

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "heroes/hero_look.hpp"
#include "levels/gates.hpp"
#include "levels/level_ring_spawner.hpp"
#include "levels/level_scores.hpp"
#include "levels/levels_pause_manager.hpp"
#include "levels/stage_won_rewards.hpp"
#include "levels/world_entries.hpp"
#include "run/hero_controller.hpp"
#include "run/shrinking_ring.hpp"
#include "scenes/levels/gate_look.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/levels/level_texts.hpp"
#include "scenes/levels/level_top_bar.hpp"
#include "scenes/run/ring_templates.hpp"
#include "scenes/run/run_scene.hpp"
#include "scenes/run/survival_hud.hpp"
#include "scenes/shop/energy_shop_panel.hpp"
#include "ui/chip.hpp"
#include "ui/neon_background.hpp"
#include "ui/palette.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using levels::say;
using levels::Text;
namespace T = levels::stageText;

// Base drawing order of the windows. A window puts its shade at the base, its frame at +1, its
// title at +2 and its buttons at +3. The shortage window uses a base 100 higher, so its shade at
// 300 lies over everything in a pause or won panel.
constexpr int kModal = 200;

// The boss result pays without lighting stars: the won panel's marks follow "gs" themselves.
class StarsOfTheRun : public Component {
 public:
  // The lit marks of the second and third star, set by buildWinPanel after the component is added.
  ObjectRef star2, star3;
  void onCreate() override {
    // A value of 2 lights the second star and 3 lights both. Lower values need nothing here,
    // because buildWinPanel has already lit the first star.
    const int gs = engine().prefs().getInt(keys::gs);
    if (gs >= 2) star2.setActive(true);
    if (gs >= 3) star3.setActive(true);
  }
};



// A window over the run: a shade that takes the touches, a frame and a title.
GameObject& modal(Scene& s, const std::string& name, const std::string& title, Color accent, float height,
                  int order = kModal) {
  // The order of the children matters: the shade is child 0 and the frame child 1, and the other
  // builders reach the frame through children()[1]. A new child of the root has to come after
  // these two.
  GameObject& root = ui::node(s, name, {0.0f, 0.0f});
  // Centred at -100 and 1720 high, the shade spans y from -960 to 760, so the strip above 760
  // stays unshaded.
  ui::cover(s, {.name = name + "Cover", .parent = &root, .color = Color::rgb(0x03020C, 0.74f), .at = {0.0f, -100.0f},
                .size = {1080.0f, 1720.0f}, .order = order});
  auto& frame = ui::panel(
      s, {.name = name + "Frame", .at = {0.0f, -40.0f}, .size = {880.0f, height}, .border = accent, .parent = &root});
  frame.order = order + 1;
  // The title hangs on the frame, so its place is counted from the frame's centre: a frame 620
  // high puts it at y 220, which is 90 below the top edge.
  auto& t = ui::label(s, {.name = name + "Title",
                          .text = title,
                          .at = {0.0f, height * 0.5f - 90.0f},
                          .px = 76.0f,
                          .color = accent,
                          .size = {820.0f, 100.0f},
                          .parent = &frame.object()});
  t.glow = true;
  t.order = order + 2;
  root.setActive(false);
  return root;
}

// The button becomes a child of the window's frame, so `y` counts from the frame's centre and the
// button shows and hides with the window. `order` must be the same base that was given to modal():
// the shortage window passes 300 to both, which puts its frame at 301 and its buttons at 303.
Button& modalButton(Scene& s, const std::string& name, const std::string& caption, Icon icon, float y,
                    GameObject& window, Color accent, int order = kModal) {
  GameObject& frame = *window.children()[1];
  auto& b = ui::button(s, {.name = name,
                           .caption = caption,
                           .icon = icon,
                           .at = {0.0f, y},
                           .size = {640.0f, 124.0f},
                           .accent = accent,
                           .parent = &frame});
  b.captionSize = 44.0f;
  b.order = order + 3;
  return b;
}

// What a way back into a stage costs, on its button: the energy it takes, or that it is free.
std::string pricedCaption(const Engine& e, levels::Text what) {
  // The number comes from the class whose methods the priced buttons call, so no caption carries a
  // price of its own.
  return say(e, what) + "  -" + std::to_string(LevelsPauseManager::kPrice);
}

// C is deduced from the target and from the method pointer, and both must give the same class.
// That is why a manager of a derived class is cast to LevelsPauseManager before it is bound to
// that class's methods.
template <class C>
void bind(Button& b, C& target, void (C::*op)()) {
  Ref<C> ref = target;
  // The handler keeps a Ref and asks it for the component at every press, so a press after the
  // target is gone does nothing.
  b.onClick = [ref, op] {
    if (C* c = ref.get()) (c->*op)();
  };
}

// Three dim slots with lit stars over them, hidden until lit.
std::array<GameObject*, 3> starRow(Scene& s, const std::string& base, Vec2 at, float px, float gap,
                                   GameObject* parent, int order) {
  // Collects the lit stars from left to right. Callers light a star by activating its object; the
  // dim slot under it is not returned and stays as it is.
  std::array<GameObject*, 3> lit{};
  for (int i = 0; i < 3; ++i) {
    // The middle star sits higher by a fifth of the glyph size. For the won panel, with px 120 and
    // gap 170, the stars stand at x -170, 0 and 170, the middle one 24 higher.
    const Vec2 p{at.x + gap * static_cast<float>(i - 1), at.y + (i == 1 ? px * 0.2f : 0.0f)};
    auto& slot = ui::label(s, {.name = base + "Slot" + std::to_string(i + 1),
                               .text = std::string(levels::kStarGlyph),
                               .at = p,
                               .px = px,
                               .color = palette::dim.withAlpha(0.4f),
                               .size = {px * 1.2f, px * 1.2f},
                               .parent = parent});
    slot.bold = false;
    slot.order = order;
    auto& star = ui::label(s, {.name = base + std::to_string(i + 1),
                               .text = std::string(levels::kStarGlyph),
                               .at = p,
                               .px = px,
                               .color = palette::gold,
                               .size = {px * 1.2f, px * 1.2f},
                               .parent = parent});
    star.bold = false;
    star.glow = true;
    star.order = order + 1;
    star.object().setActive(false);
    lit[static_cast<std::size_t>(i)] = &star.object();
  }
  return lit;
}

// A bonus amount on the won panel: an icon chip and its number, hidden until paid.
GameObject& amountRow(Scene& s, const std::string& name, Icon icon, Color accent, Vec2 at, GameObject& parent,
                      Label*& text, bool hidden) {
  // The row is returned so that it can be shown or hidden as a whole, while `text` is an output:
  // it is pointed at the number's label, which the caller passes on to whatever writes the amount.
  GameObject& row = ui::node(s, name, at, &parent);
  auto& chip = ui::button(s, {.name = name + "Icon",
                              .icon = icon,
                              .at = {-70.0f, 0.0f},
                              .size = {84.0f, 84.0f},
                              .accent = accent,
                              .parent = &row});
  // The chip is a button only for its looks: it gets no click handler, and its click sound is
  // switched off.
  chip.round = true;
  chip.clickSound = false;
  chip.order = kModal + 3;
  text = &ui::label(s, {.name = name + "Text",
                        .text = "0",
                        .at = {80.0f, 0.0f},
                        .px = 56.0f,
                        .color = accent,
                        .align = Align::Left,
                        .size = {200.0f, 70.0f},
                        .parent = &row});
  text->order = kModal + 3;
  if (hidden) row.setActive(false);
  return row;
}


// The not-enough-energy window that the priced buttons of the pause and won panels share.
GameObject& buildShortage(Scene& s) {
  Engine& e = s.engine();
  // The shop is built before the window because the buy button's handler captures a reference to
  // it.
  const ObjectRef shop = buildEnergyShop(s);
  GameObject& shortOf = modal(s, "NoEnergyPanel", say(e, T::noEnergy), palette::lime, 620.0f, kModal + 100);
  ui::label(s, {.name = "NoEnergyNote",
                .text = say(e, T::noEnergyNote),
                .at = {0.0f, 120.0f},
                .px = 38.0f,
                .size = {820.0f, 52.0f},
                .parent = shortOf.children()[1]})
      .order = kModal + 103;
  auto& buy = modalButton(s, "NoEnergyShop", say(e, levels::mapText::energyShop), Icon::Energy, -20.0f, shortOf,
                          palette::lime, kModal + 100);
  // Hides this window before the shop opens, so the two are not up together. The references are
  // captured by value, since the handler runs long after this function's locals are gone.
  buy.onClick = [shop, r = ObjectRef(shortOf)] {
    r.setActive(false);
    shop.setActive(true);
  };
  auto& close = modalButton(s, "NoEnergyClose", say(e, T::close), Icon::Close, -180.0f, shortOf, palette::magenta,
                            kModal + 100);
  close.onClick = [r = ObjectRef(shortOf)] { r.setActive(false); };
  close.back = true;
  return shortOf;
}

// Next stage opens what the map would open after `row`, nothing else.
void nextOnTheMap(LevelsPauseManager& m, const levels::StageRow& row) {
  m.nextDungeon = row.track == levels::Track::Dungeon;
  // For the last stage this number has no stage behind it, but the panels build their next button
  // only when nextSceneName gives a name.
  m.nextStage = row.number + 1;
}

// The pause panel: resume and menu, and in a stage (`row`) retry and next stage for 5 energy.
void buildPause(Scene& s, RunParts& run, const levels::StageRow* row) {
  // A null row means a bonus level: the scene names stay empty, the panel is lower, and neither
  // retry nor next is built.
  const bool priced = row != nullptr;
  const std::string curent = row ? levels::sceneName(row->track, row->number) : std::string();
  const std::string next = row ? levels::nextSceneName(*row) : std::string();
  Engine& e = s.engine();
  GameObject& panel = modal(s, "PausePanel", say(e, T::paused), palette::cyan, priced ? 900.0f : 640.0f);
  auto& m = s.create("LevelsPause").add<LevelsPauseManager>();
  // Reads the first hero, its two touch controls, the HUD and the pace from `run`, so all of these
  // must be filled in before the pause panel is built.
  const RunHero& hero = run.heroes.front();
  m.panelPause = panel;
  m.buttonPause = run.hud.pauseButton;
  m.left = hero.left->object();
  m.right = hero.right->object();
  m.centr = run.hud.skillBar;
  m.timspedd = run.pace;
  m.curent = curent;
  m.nextlvl = next;
  if (row) nextOnTheMap(m, *row);
  // Found by name, so the window must exist by now: in a stage buildWinPanel makes it through
  // buildShortage. A bonus level builds no such window, and its pause panel has no priced button
  // that would need it.
  m.nonenergy = s.find("NoEnergyPanel");
  auto& pauseButton = *run.hud.pauseButton->get<Button>();
  bind(pauseButton, m, &LevelsPauseManager::PauseButton);
  pauseButton.keys = {SDLK_p};
  pauseButton.back = true;

  // Buttons are placed from the top down in steps of 160, which leaves 36 between buttons 124
  // high. A stage gets resume at 200, retry at 40, next at -120 and menu at -280; without a next
  // stage the menu moves up to -120. A bonus level gets resume at 80 and menu at -80.
  float y = priced ? 200.0f : 80.0f;
  auto& resume = modalButton(s, "ResumeButton", say(e, T::resume), Icon::Play, y, panel, palette::lime);
  bind(resume, m, &LevelsPauseManager::ResumeButton);
  resume.back = true;
  if (priced) {
    y -= 160.0f;
    bind(modalButton(s, "PauseRetryButton", pricedCaption(e, T::retry), Icon::Energy, y, panel, palette::gold), m,
         &LevelsPauseManager::ResButton);
    if (!next.empty()) {
      y -= 160.0f;
      Button& nextButton = modalButton(s, "PauseNextButton", pricedCaption(e, T::next), Icon::Energy, y, panel, palette::orange);
      bind(nextButton, m, &LevelsPauseManager::nextlv);
      m.nextButton = nextButton;
    }
  }
  y -= 160.0f;
  bind(modalButton(s, "PauseMenuButton", say(e, T::menu), Icon::Home, y, panel, palette::magenta), m,
       &LevelsPauseManager::MenuButton);
}

// The game-over panel, before the heroes, which show it when a run is lost.
void buildGameOverPanel(Scene& s, RunParts& run, const std::string& note, bool toMap) {
  Engine& e = s.engine();
  // The panel is taller when it leads back to the map, as wireGameOver then adds a third button.
  // Only the window and its note are made here.
  GameObject& panel = modal(s, "GameOverPanel", say(e, T::lost), palette::red, toMap ? 820.0f : 660.0f);
  ui::label(s, {.name = "GameOverNote",
                .text = note,
                .at = {0.0f, toMap ? 250.0f : 170.0f},
                .px = 38.0f,
                .size = {820.0f, 52.0f},
                .parent = panel.children()[1]})
      .order = kModal + 3;
  // The link between the two halves of the panel: wireGameOver takes the window from here to add
  // its manager and buttons.
  run.gameOver.root = &panel;
}

// Second half of the game-over panel, for when the heroes exist. It uses run.gameOver.root, the
// pause button and the first hero's body, so buildGameOverPanel, the HUD and the heroes must all
// come first.
void wireGameOver(Scene& s, RunParts& run, int sceneIndex, bool toMap) {
  Engine& e = s.engine();
  GameObject& panel = *run.gameOver.root;
  auto& g = panel.add<LevelsGameOverButtonManager>();
  g.Panel = panel;
  g.pauseButton = run.hud.pauseButton;
  g.player = run.heroes.front().body;
  g.scene = sceneIndex;
  // With a map button the three stand at 90, -70 and -230 in the frame 820 high; without it the
  // two stand at 20 and -140 in the frame 660 high.
  float y = toMap ? 90.0f : 20.0f;
  // A lost stage is tried again for nothing, where a retry from the pause or won panel costs energy.
  bind(modalButton(s, "GameOverRestartButton", say(e, T::restart) + "  " + say(e, T::free), Icon::Restart, y, panel,
                   palette::lime),
       g,
       &LevelsGameOverButtonManager::RestartButton);
  if (toMap) {
    y -= 160.0f;
    auto& map = modalButton(s, "GameOverMapButton", say(e, T::map), Icon::Levels, y, panel, palette::cyan);
    map.onClick = [&e] { e.loadScene(levels::kMap); };
    map.back = true;
  }
  y -= 160.0f;
  auto& menu = modalButton(s, "GameOverMenuButton", say(e, T::menu), Icon::Home, y, panel, palette::magenta);
  bind(menu, g, &LevelsGameOverButtonManager::MenuButton);
  menu.back = !toMap;  // a bonus level's way back; a stage's is its map
}

// A won bonus level stops the run and says what it won and where to collect it: the reward
// waits on the level map's world entry.
void buildBonusWonPanel(Scene& s, RunParts& run, int world) {
  Engine& e = s.engine();
  GameObject& panel = modal(s, "WinPanel", say(e, levels::bonusText::won), palette::lime, 760.0f);
  GameObject& frame = *panel.children()[1];
  run.won = &panel;
  ui::label(s, {.name = "WinNote",
                .text = say(e, levels::bonusText::wonNote),
                .at = {0.0f, 170.0f},
                .px = 38.0f,
                .size = {820.0f, 52.0f},
                .parent = &frame})
      .order = kModal + 3;
  const WorldReward reward = worldReward(world);
  // A world that pays no tokens gets a single row. Its chip and number reach from -112 to 220
  // around the row's own x, so placing it at -60 centres the pair, from -172 to 160. With tokens
  // the rows move apart to -220 and 180.
  const bool tokens = reward.crystal > 0;
  // Room for four digits and the sign.
  const auto row = [&](const char* name, Icon icon, Color c, float x, int amount) {
    Label* text = nullptr;
    amountRow(s, name, icon, c, {x, 50.0f}, frame, text, false);
    text->text = "+" + std::to_string(amount);
    // Widening the box from 200 to 240 and moving its centre from 80 to 100 keeps its left edge at
    // -20, so the number still begins right beside the chip.
    text->size.x = 240.0f;
    text->object().localPosition.x = 100.0f;
  };
  row("WinCoins", Icon::Coin, palette::gold, tokens ? -220.0f : -60.0f, reward.Coins);
  if (tokens) row("WinTokens", Icon::Token, palette::token, 180.0f, reward.crystal);
  modalButton(s, "WinMapButton", say(e, T::map), Icon::Levels, -110.0f, panel, palette::lime).onClick = [&e] {
    e.loadScene(levels::kMap);
  };
  modalButton(s, "WinMenuButton", say(e, T::menu), Icon::Home, -270.0f, panel, palette::magenta).onClick = [&e] {
    e.loadScene(0);
  };

  RunHero& hero = run.heroes.front();
  // Looked up by the base class, so whichever world's record component was put on the body is
  // found. The score piece must therefore have run before this panel is built.
  auto* score = hero.body->get<BonusRecord>();
  if (!score) return;
  // The hero leaves the rings, so no wall can end the run behind the panel.
  score->onWon = [panel = ObjectRef(panel), body = ObjectRef(*hero.body), spawner = ObjectRef(*run.spawner),
                  pause = ObjectRef(*run.hud.pauseButton), left = ObjectRef(hero.left->object()),
                  right = ObjectRef(hero.right->object())] {
    // The pause button goes first, so the pause panel cannot be opened over the won panel, then
    // the touch controls, and the spawner so that it stops sending rings.
    for (const ObjectRef& o : {pause, left, right, spawner}) o.setActive(false);
    body.destroy();
    panel.setActive(true);
  };
}

// The level spawner, with the table's groups and rate, and trophies on the rings.
void buildLevelSpawner(Scene& s, RunParts& run, int trophyChance) {
  auto& spawner = addSpawner<SpawnerLevels>(s, run, stageRingTemplates);
  // Set for every level run, also for bonus levels, where a chance of 0 keeps the trophies out.
  spawner.kubokPrefab = trophyPrefab();
  spawner.kubokChance = trophyChance;
}

// The survival HUD made a level screen's: the top bar over it, the count under it, the
// survival's best-score caption, coins and stage banners put away.
void levelHud(Scene& s, RunParts& run) {
  // The top bar of the level screens; its chips only show. A solid header under the bar and the
  // stage's own row keeps the walls under them.
  ui::panel(s, {.name = "StagePlate", .at = {0.0f, 820.0f}, .size = {1080.0f, 280.0f},
                .border = palette::violet.withAlpha(0.35f), .fill = palette::night, .radius = 0.0f,
                .borderWidth = 2.0f, .order = ui::order::kBackdrop, .bleed = true});
  // From here on the shared HUD is rearranged rather than rebuilt. Pieces are looked up by name or
  // pointer and skipped when absent, so a run without one of them still gets the rest.
  buildLevelTopBar(s);
  for (const char* name : {"ScoreCaption", "CoinIcon", "CoinLabel", "CoinPlate"})
    if (GameObject* o = s.find(name)) o->setActive(false);
  // The plate follows the count and its star goals, so walls never sweep over them unbacked.
  if (auto* plate = s.find("ScorePlate")) {
    // At y 570 and 206 high, the plate spans 467 to 673. That ends just under the header, which
    // starts at 680, and takes in the goals line at 520.
    plate->localPosition = {0.0f, 570.0f};
    if (auto* panel = plate->get<Panel>()) panel->size = {600.0f, 206.0f};
  }
  for (GameObject* banner : run.hud.banners)
    if (banner) banner->setActive(false);
  // Puts the button at the right end of the header row, level with the stage title at y 745.
  run.hud.pauseButton->localPosition = {460.0f, 745.0f};
  if (Label* count = run.hud.score) {
    count->object().localPosition = {0.0f, 610.0f};
    count->pixelSize = 110.0f;
    count->size = {600.0f, 130.0f};
  }
}

void buildWinPanel(Scene& s, const levels::StageRow& row, RunParts& run) {
  Engine& e = s.engine();
  // An empty name marks the last stage of a track. It changes the title to the last-stage text and
  // leaves out the next button below.
  const std::string next = levels::nextSceneName(row);
  GameObject& panel = modal(s, "WinPanel", say(e, next.empty() ? T::lastWon : T::won), palette::lime, 1180.0f);
  GameObject& frame = *panel.children()[1];
  run.won = &panel;
  const auto stars = starRow(s, "WinStar", {0.0f, 330.0f}, 120.0f, 170.0f, &frame, kModal + 2);
  stars[0]->setActive(true);  // a won stage has its first star

  // Each is filled by amountRow in the branches below. A boss stage has no key row, so there
  // keyCount stays null and is not used.
  Label* coins = nullptr;
  Label* crystals = nullptr;
  Label* keyCount = nullptr;
  if (row.boss) {
    Label* energy = nullptr;
    Label* cap = nullptr;
    amountRow(s, "WinCoins", Icon::Coin, palette::gold, {-200.0f, 150.0f}, frame, coins, false);
    amountRow(s, "WinCrystals", Icon::Crystal, palette::cyan, {200.0f, 150.0f}, frame, crystals, false);
    amountRow(s, "WinEnergy", Icon::Energy, palette::lime, {-200.0f, 40.0f}, frame, energy, false);
    amountRow(s, "WinCap", Icon::Energy, palette::violet, {200.0f, 40.0f}, frame, cap, false);
    ui::label(s, {.name = "WinCapNote",
                  .text = say(e, T::cap),
                  .at = {200.0f, -12.0f},
                  .px = 34.0f,
                  .color = palette::violet,
                  .size = {200.0f, 34.0f},
                  .parent = &frame})
        .order = kModal + 3;
    // A boss result gets labels for coins, crystals, energy and the energy cap, all visible from
    // the start, and the amounts for its world. It gets no star marks, which is why StarsOfTheRun
    // is added further down.
    auto& c = panel.add<controlstar>();
    c.curentLVL = row.number;
    c.coinText = *coins;
    c.almazText = *crystals;
    c.energyText = *energy;
    c.maxenergyText = *cap;
    const levels::BossPay pay = levels::bossPay(row.world());
    c.star3energy = pay.star3energy;
    c.star3MAXenergy = pay.star3MAXenergy;
    c.star3almaz = pay.star3almaz;
    c.star2energy = pay.star2energy;
    c.multiplGold = pay.multiplGold;
  } else {
    amountRow(s, "WinCoins", Icon::Coin, palette::gold, {0.0f, 150.0f}, frame, coins, false);
    GameObject& crystalMark =
        amountRow(s, "WinCrystals", Icon::Crystal, palette::cyan, {-200.0f, 40.0f}, frame, crystals, true);
    GameObject& keyMark = amountRow(s, "WinKeys", Icon::Key, palette::orange, {200.0f, 40.0f}, frame, keyCount, true);
    // One generic filler serves both result components. It needs only that winstar and
    // winstarDungeon use the same field names, so a field renamed in one must be renamed in the
    // other too. The crystal and key rows start hidden and are handed over as objects, so the
    // component can show them.
    auto fill = [&](auto& w) {
      w.curentLVL = row.number;
      w.star2 = *stars[1];
      w.star3 = *stars[2];
      w.cointext = *coins;
      w.almazOB = crystalMark;
      w.almaztext = *crystals;
      w.KeyOB = keyMark;
      w.keytext = *keyCount;
    };
    if (row.track == levels::Track::Dungeon)
      fill(panel.add<winstarDungeon>());
    else
      fill(panel.add<winstar>());
  }
  if (row.boss) {
    auto& marks = panel.add<StarsOfTheRun>();
    marks.star2 = *stars[1];
    marks.star3 = *stars[2];
  }

  // Next stage and retry cost 5 energy, as on the pause panel, and share its shortage window.
  auto& priced = s.create("WinButtons").add<LevelsPauseManager1>();
  priced.curent = levels::sceneName(row.track, row.number);
  priced.nextlvl = next;
  nextOnTheMap(priced, row);
  // The one place where a stage's shortage window is made; the pause panel looks up this same
  // window by name.
  priced.nonenergy = buildShortage(s);
  // Steps of 150 from the top down: next at -130, retry at -280 and map at -430. On the last stage
  // retry and map each move up one place.
  float y = -130.0f;
  if (!next.empty()) {
    Button& nextButton = modalButton(s, "WinNextButton", pricedCaption(e, T::next), Icon::Energy, y, panel, palette::lime);
    // The cast makes the target's type match the class of the method pointer, as bind() requires.
    bind(nextButton, static_cast<LevelsPauseManager&>(priced), &LevelsPauseManager::nextlv);
    priced.nextButton = nextButton;
    y -= 150.0f;
  }
  bind(modalButton(s, "WinRetryButton", pricedCaption(e, T::retry), Icon::Energy, y, panel, palette::gold),
       static_cast<LevelsPauseManager&>(priced),
       &LevelsPauseManager::ResButton);
  y -= 150.0f;
  // Leaving a won stage clears its stars, so a survival run that follows is not taken for a win.
  auto& map = modalButton(s, "WinMapButton", say(e, T::map), Icon::Levels, y, panel, palette::cyan);
  map.onClick = [&e] {
    e.prefs().setInt(keys::gs, 0);
    e.loadScene(levels::kMap);
  };
  map.back = true;
}

}  // namespace

// Describes the stage as a RunDefinition and leaves the assembly to buildRunScene. The pieces are
// callbacks that pass their results to one another through RunParts, such as the won panel, the
// game-over root and the HUD. Most of them hold `row` by reference, so the row must outlive every
// call to them.
void buildStageScene(Scene& s, const levels::StageRow& row) {
  const bool dungeon = row.track == levels::Track::Dungeon;
  const std::string name = levels::sceneName(row.track, row.number);
  RunDefinition d;
  d.controller = dungeon ? RunDefinition::Controller::Dungeon : RunDefinition::Controller::Level;
  d.stage = row.number;
  d.rings = stageRingTemplates;
  d.openGroups = {row.groups[0], row.groups[1], row.groups[2], row.groups[3], row.groups[4]};
  d.spawnRate = row.spawnRate;
  d.stars = {row.st1, row.st2, row.st3};
  d.spawner = RunDefinition::Spawner::Custom;
  d.spawnerPiece = [&row](Scene& sc, RunParts& run) { buildLevelSpawner(sc, run, row.kubokChance); };
  // The note ends with the first star's goal in brackets, so a lost run shows the count it had to
  // reach.
  d.gameOverPanelPiece = [&row](Scene& sc, RunParts& run) {
    buildGameOverPanel(sc, run, say(sc.engine(), T::lostNote) + " (" + std::to_string(row.st1) + ")", true);
  };
  d.wonPiece = [&row](Scene& sc, RunParts& run) { buildWinPanel(sc, row, run); };
  d.score = RunDefinition::Score::Custom;
  d.scorePiece = [](Scene& sc, RunParts& run, RunHero& hero) {
    const auto stars = starRow(sc, "RunStar", {150.0f, 740.0f}, 62.0f, 74.0f, nullptr, 60);
    auto& score = hero.body->add<RecordLevel>();
    score.textRecordNo = *run.hud.score;
    // This piece captures nothing and reads the goals back from the definition, where they were
    // copied from the row's st1, st2 and st3.
    score.st1 = run.def->stars[0];
    score.st2 = run.def->stars[1];
    score.st3 = run.def->stars[2];
    score.star1 = *stars[0];
    score.star2 = *stars[1];
    score.star3 = *stars[2];
  };
  d.pausePiece = [&row](Scene& sc, RunParts& run) { buildPause(sc, run, &row); };
  // `name` is captured by value and turned into a scene index only when the piece runs. The index
  // goes to the game-over manager.
  d.gameOverPiece = [name](Scene& sc, RunParts& run) { wireGameOver(sc, run, sc.engine().sceneIndex(name), true); };
  d.extra = [&row](Scene& sc, RunParts& run) {
    Engine& e = sc.engine();
    levelHud(sc, run);
    const bool dungeonRow = row.track == levels::Track::Dungeon;
    // A dungeon stage is orange even when it is a boss stage; other boss stages are red. The rest
    // cycle through five colours by world, so world 6 looks like world 1. The heading below is
    // chosen in the same order.
    const Color accent = dungeonRow ? palette::orange : row.boss ? palette::red : palette::stage(1 + (row.world() - 1) % 5);
    if (auto* bg = sc.findComponent<NeonBackground>()) bg->accent = accent;
    const Text head = dungeonRow ? T::dungeon : row.boss ? T::bossStage : T::stage;
    auto& title = ui::label(sc, {.name = "StageTitle",
                                 .text = say(e, head) + std::to_string(row.number),
                                 .at = {-220.0f, 745.0f},
                                 .px = 48.0f,
                                 .color = accent,
                                 .align = Align::Left,
                                 .size = {560.0f, 64.0f}});
    title.glow = true;
    ui::label(sc, {.name = "StarGoals",
                   .text = say(e, T::stars) + std::to_string(row.st1) + " / " + std::to_string(row.st2) + " / " +
                           std::to_string(row.st3),
                   .at = {0.0f, 520.0f},
                   .px = 34.0f,
                   .color = palette::dim,
                   .size = {800.0f, 48.0f}});
    // Gates of the bonus levels: worlds 3-4 in stages 11-20, 5-6 in 21-30, 7-8 in 31-40.
    if (row.gateRoller < 2) return;
    // Roller 2 gives worlds 3 and 4, roller 3 gives 5 and 6, roller 4 gives 7 and 8. Rows with a
    // lower roller have already returned and get no gates.
    const int first = 2 * row.gateRoller - 1;
    // Both gates take the same angle and so stand on the same spot. They start hidden, and one
    // roller gets them both.
    const float at = gateDegrees(run.def->heroes.front().start);
    GameObject& g1 = makeGateObject(sc, first, at);
    GameObject& g2 = makeGateObject(sc, first + 1, at);
    // Takes the base class, so one lambda can fill whichever of the three rollers is created.
    auto wire = [&](GateRoller& r) {
      r.levelgameRandom = g1;
      r.level2gameRandom = g2;
    };
    // The components must match the worlds computed above: the first gate gets the odd world's
    // component and the second the even one's. Any roller above 3 takes the last case.
    switch (row.gateRoller) {
      case 2: g1.add<UpLevel3Game>(); g2.add<UpLevel4Game>(); wire(sc.create("Gates").add<RandomLevel2Game>()); break;
      case 3: g1.add<UpLevel5Game>(); g2.add<UpLevel6Game>(); wire(sc.create("Gates").add<RandomLevel3Game>()); break;
      default: g1.add<UpLevel7Game>(); g2.add<UpLevel8Game>(); wire(sc.create("Gates").add<RandomLevel4Game>()); break;
    }
  };
  buildRunScene(s, d);
}

// The sample row is the middle one of the world's five stages: world 1 uses stage 3, world 3 uses
// stage 13 and world 8 uses stage 38. Its result is used without a null check, so `world` must be
// one whose row exists. The row's values are copied and the pieces capture at most `world`, so
// they keep no reference to the row.
void buildBonusScene(Scene& s, int world) {
  // The bonus level plays the rings of its world's stages, without trophies.
  const levels::StageRow& like = *levels::stageRow(levels::Track::Main, 5 * world - 2);
  RunDefinition d;
  d.rings = stageRingTemplates;
  d.openGroups = {like.groups[0], like.groups[1], like.groups[2], like.groups[3], like.groups[4]};
  d.spawnRate = like.spawnRate;
  d.spawner = RunDefinition::Spawner::Custom;
  d.spawnerPiece = [](Scene& sc, RunParts& run) { buildLevelSpawner(sc, run, 0); };
  d.gameOverPanelPiece = [](Scene& sc, RunParts& run) {
    buildGameOverPanel(sc, run, say(sc.engine(), levels::bonusText::goal), false);
  };
  d.score = RunDefinition::Score::Custom;
  d.scorePiece = [world](Scene&, RunParts& run, RunHero& hero) {
    GameObject& body = *hero.body;
    BonusRecord* score = nullptr;
    // Each world has a record component of its own, held here through the shared base so that the
    // common fields are set once. A number outside 1 to 7 gets the eighth.
    switch (world) {
      case 1: score = &body.add<RecordLevel1>(); break;
      case 2: score = &body.add<RecordLevel2>(); break;
      case 3: score = &body.add<RecordLevel3>(); break;
      case 4: score = &body.add<RecordLevel4>(); break;
      case 5: score = &body.add<RecordLevel5>(); break;
      case 6: score = &body.add<RecordLevel6>(); break;
      case 7: score = &body.add<RecordLevel7>(); break;
      default: score = &body.add<RecordLevel8>(); break;
    }
    score->textRecordNo = *run.hud.score;
    // World 5 is left out, so its component keeps the value it starts with; the others take their
    // target from bonusTarget.
    if (world != 5) score->norecord = static_cast<float>(levels::bonusTarget(world));
  };
  d.pausePiece = [](Scene& sc, RunParts& run) { buildPause(sc, run, nullptr); };
  // The scene passes its own index, so no lookup by name is needed, and `false` leaves out the map
  // button and makes the menu the way back.
  d.gameOverPiece = [](Scene& sc, RunParts& run) { wireGameOver(sc, run, sc.index(), false); };
  d.extra = [world](Scene& sc, RunParts& run) {
    Engine& e = sc.engine();
    levelHud(sc, run);
    // Must come after levelHud, which sets 110. The smaller digits, and the move from y 610 to 592
    // further down, make room for the caption at 656.
    run.hud.score->pixelSize = 96.0f;
    const Color accent = palette::stage(1 + (world - 1) % 5);
    if (auto* bg = sc.findComponent<NeonBackground>()) bg->accent = accent;
    auto& title = ui::label(sc, {.name = "BonusTitle",
                                 .text = say(e, levels::bonusText::title) + std::to_string(world),
                                 .at = {-200.0f, 745.0f},
                                 .px = 44.0f,
                                 .color = accent,
                                 .align = Align::Left,
                                 .size = {600.0f, 64.0f}});
    title.glow = true;
    ui::label(sc, {.name = "BonusGoal",
                   .text = say(e, levels::bonusText::goal),
                   .at = {0.0f, 520.0f},
                   .px = 34.0f,
                   .color = palette::dim,
                   .size = {900.0f, 48.0f}});
    // The count comes first and says what it counts.
    ui::label(sc, {.name = "BonusCounterCaption",
                   .text = say(e, levels::bonusText::counter),
                   .at = {0.0f, 656.0f},
                   .px = 34.0f,
                   .color = palette::dim,
                   .size = {560.0f, 44.0f}});
    run.hud.score->object().localPosition.y = 592.0f;
    // Built here and not as a won piece, because its handler needs the hero's record component,
    // the spawner, the pause button and the touch controls to be in place.
    buildBonusWonPanel(sc, run, world);
  };
  buildRunScene(s, d);
}

}  // namespace hx
