// "Levels", the level map, as a scene editor would have saved it.
#include "scenes/levels/levels_scene.hpp"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/energy_start_button.hpp"
#include "core/key_start_button.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "levels/map_scroller.hpp"
#include "levels/stage_buttons.hpp"
#include "levels/world_entries.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/levels/level_texts.hpp"
#include "scenes/levels/level_top_bar.hpp"
#include "scenes/levels/stage_table.hpp"
#include "scenes/shop/energy_shop_panel.hpp"
#include "ui/chip.hpp"
#include "ui/neon_background.hpp"
#include "ui/palette.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

using levels::say;
using levels::Track;
namespace names = levels::names;
namespace T = levels::mapText;

// Height of one world in the scrolling column, shared by the cell positions, the content height
// and the opening offset. The stages sit 245 below a world's top and the bonus entry 495 below;
// its 170-high card ends at 580, just inside the 590.
constexpr float kWorldHeight = 590.0f;
constexpr float kStageSize = 164.0f;
// Base draw order of the small windows, which use 300 to 303. The map's own pieces are given
// orders up to 72, so a window covers them.
constexpr int kModal = 300;

// The five stage colours repeat: world 5 takes colour 5 and world 6 starts again at colour 1.
// Worlds count from 1.
Color worldColor(int world) { return palette::stage(1 + (world - 1) % 5); }

// The handler keeps its own copy of the handle, since it runs long after this call has returned.
void buildTopBar(Scene& s, const ObjectRef& energyShop) {
  buildLevelTopBar(s, true, [energyShop] { energyShop.setActive(true); });
}

// A small window over the map saying why a start did not happen.
ObjectRef shortPanel(Scene& s, const std::string& name, levels::Text title, levels::Text note, Icon icon,
                     Color accent, const ObjectRef& energyShop) {
  Engine& e = s.engine();
  GameObject& root = ui::node(s, name, {0.0f, 0.0f});
  // The dimming cover is 1640 high and centred at -140, so it reaches from -960 up to 680 and
  // leaves the title at 760 and the balances at 868 undimmed.
  ui::cover(s, {.name = name + "Cover", .parent = &root, .color = Color::rgb(0x03020C, 0.72f), .at = {0.0f, -140.0f},
                .size = {1080.0f, 1640.0f}, .order = kModal});
  auto& frame = ui::panel(
      s, {.name = name + "Frame", .at = {0.0f, 0.0f}, .size = {860.0f, 620.0f}, .border = accent, .parent = &root});
  frame.order = kModal + 1;
  GameObject& f = frame.object();
  auto& t = ui::label(s, {.name = name + "Title",
                          .text = say(e, title),
                          .at = {0.0f, 210.0f},
                          .px = 68.0f,
                          .color = accent,
                          .size = {800.0f, 90.0f},
                          .parent = &f});
  t.glow = true;
  t.order = kModal + 2;
  ui::label(s, {.name = name + "Note",
                .text = say(e, note),
                .at = {0.0f, 100.0f},
                .px = 40.0f,
                .size = {800.0f, 56.0f},
                .parent = &f})
      .order = kModal + 2;
  // Height of the next button. With a shop button, that one takes -40 and the close button moves
  // down to -200; without it, the close button takes -40 itself.
  float y = -40.0f;
  // An empty handle means there is no shop to offer, as in the window for missing keys.
  if (energyShop) {
    auto& shop = ui::button(s, {.name = name + "Shop",
                                .caption = say(e, T::energyShop),
                                .icon = icon,
                                .at = {0.0f, y},
                                .size = {640.0f, 130.0f},
                                .accent = accent,
                                .onClick =
                                    [energyShop, r = ObjectRef(root)] {
                                      // This window goes away as the shop appears, so the two are
                                      // not stacked on each other.
                                      r.setActive(false);
                                      energyShop.setActive(true);
                                    },
                                .parent = &f});
    shop.order = kModal + 3;
    y -= 160.0f;
  }
  auto& close = ui::button(s, {.name = name + "Close",
                               .caption = say(e, T::close),
                               .icon = Icon::Close,
                               .at = {0.0f, y},
                               .size = {640.0f, 120.0f},
                               .accent = palette::magenta,
                               .onClick = [r = ObjectRef(root)] { r.setActive(false); },
                               .parent = &f});
  close.order = kModal + 3;
  close.back = true;
  // Built once and hidden; a tap on a stage that can't be paid for turns it on.
  root.setActive(false);
  return root;
}

// The two windows for a refused start. They are built before the tracks because each stage button
// copies one of these handles into its click handler.
struct Starts {
  ObjectRef noEnergy;
  ObjectRef noKey;
};

// A dim star slot steps aside once its lit star shows, and on a locked stage, which can
// hold none: each place draws at most one star.
class StarSlot : public Component {
 public:
  ObjectRef lit;
  ObjectRef lock;
  // The slot decides only in this hook, from the state the star and the lock have at that moment;
  // nothing here brings it back or hides it later. An empty handle counts as not shown.
  void onStart() override {
    const GameObject* l = lit.get();
    const GameObject* k = lock.get();
    if ((l && l->activeSelf()) || (k && k->activeSelf())) object().setActive(false);
  }
};

// The lock mark of a stage button: while shown, the button wears a lock in place of its number.
class LockMark : public Component {
 public:
  Ref<Button> button;
  // The caption to put back when the lock goes, kept here because onEnable clears it on the
  // button.
  std::string number;
  // Both hooks do nothing while the button handle is empty. Otherwise they mirror each other:
  // whatever one changes on the button, the other has to restore.
  void onEnable() override {
    if (Button* b = button.get()) {
      b->caption.clear();
      b->icon = Icon::Lock;
    }
  }
  void onDisable() override {
    if (Button* b = button.get()) {
      b->caption = number;
      b->icon = Icon::None;
    }
  }
};

// Three dim star slots above a stage button, with the lit stars over them, hidden until earned.
void starMarks(Scene& s, GameObject& cell, const std::string& base, const ObjectRef& lock, ObjectRef lit[3]) {
  for (int i = 0; i < 3; ++i) {
    // Places the three stars at x -46, 0 and 46. With a button size of 164 the outer two stand at
    // 82 + 34 = 116 and the middle one 10 lower, at 106.
    const Vec2 at{-46.0f + 46.0f * static_cast<float>(i), kStageSize * 0.5f + 34.0f - (i == 1 ? 10.0f : 0.0f)};
    auto& slot = ui::label(s, {.name = base + "Slot" + std::to_string(i + 1),
                               .text = std::string(levels::kStarGlyph),
                               .at = at,
                               .px = 44.0f,
                               .color = palette::dim.withAlpha(0.45f),
                               .size = {48.0f, 52.0f},
                               .parent = &cell});
    slot.bold = false;
    auto& star = ui::label(s, {.name = base + "Star" + std::to_string(i + 1),
                               .text = std::string(levels::kStarGlyph),
                               .at = at,
                               .px = 44.0f,
                               .color = palette::gold,
                               .size = {48.0f, 52.0f},
                               .parent = &cell});
    star.bold = false;
    star.order = 61;
    star.object().setActive(false);
    // Handed back through the array, which must have room for three, so that stageButton can pass
    // the stars on to the component that shows them.
    lit[i] = star.object();
    auto& hide = slot.object().add<StarSlot>();
    hide.lit = lit[i];
    hide.lock = lock;
  }
}

// Builds one stage cell: button, price, lock, boss tag and stars. The two types must fit the
// track: Stagelvl with statminus for the main one, Stagelvl2 with statminuskey for the dungeon.
// Both stage types need the same field names, and both price types need SceneName and klickenergi.
template <class StageButton, class Priced>
void stageButton(Scene& s, GameObject& cell, Track track, int number, Vec2 at, const Starts& starts) {
  const bool dungeon = track == Track::Dungeon;
  // Dereferenced without a check, so the number must be one that the stage table holds for this
  // track.
  const levels::StageRow& row = *levels::stageRow(track, number);
  const std::string name = names::stage(dungeon, number);
  GameObject& slot = ui::node(s, names::of(name, "Cell"), at, &cell);
  // The dungeon's orange wins over a boss's red, and a main stage that is no boss takes the colour
  // of its world.
  const Color accent = dungeon ? palette::orange : row.boss ? palette::red : worldColor(row.world());

  auto& b = ui::button(s, {.name = name,
                           .caption = std::to_string(number),
                           .at = {0.0f, 0.0f},
                           .size = {kStageSize, kStageSize},
                           .accent = accent,
                           .parent = &slot});
  b.round = true;
  // Two digits get a smaller size to fit the round button: 9 is drawn at 68, 10 at 60.
  b.captionSize = number >= 10 ? 60.0f : 68.0f;
  b.interactable = !dungeon || number == 1;  // the dungeon's scene state: only its first stage open

  // The price sits on an object of its own, so its availability check leaves the lock alone.
  GameObject& price = ui::node(s, names::of(name, "Price"), {0.0f, 0.0f}, &b.object());
  auto& priced = price.add<Priced>();
  priced.SceneName = levels::sceneName(track, number);
  // The click handler holds a checked handle instead of a reference, so a tap does nothing once
  // the component is gone.
  Ref<Priced> pricedRef = priced;
  Engine& e = s.engine();
  const ObjectRef shortOf = dungeon ? starts.noKey : starts.noEnergy;
  b.onClick = [&e, pricedRef, shortOf, dungeon] {
    Priced* p = pricedRef.get();
    if (!p) return;
    // The balance is read at the moment of the tap, so energy bought while the map is open counts.
    // Too little opens the matching window and klickenergi isn't called; with 0 keys, a tap on a
    // dungeon stage shows the window for missing keys. A balance equal to the price is enough.
    const int have = wallet::balance(e.prefs(), dungeon ? keys::key : keys::energy);
    if (have < (dungeon ? 1 : statminus::kPrice))
      shortOf.setActive(true);
    else
      p->klickenergi();
  };

  // A child of the cell and not of the button, because it is switched on and off by itself while
  // the button stays visible.
  GameObject& lock = ui::node(s, names::of(name, "Lock"), {0.0f, 0.0f}, &slot);
  auto& mark = lock.add<LockMark>();
  // The button and its number are set before the setActive below, so that a hook run by that call
  // finds them.
  mark.button = b;
  mark.number = std::to_string(number);
  // Starting state only: main stages begin without a lock, dungeon stages from 2 on with one. The
  // stage component gets the same lock handle further down.
  lock.setActive(!b.interactable);

  if (row.boss) {
    auto& tag = ui::label(s, {.name = names::of(name, "Boss"),
                              .text = say(e, T::boss),
                              .at = {0.0f, -kStageSize * 0.5f - 26.0f},
                              .px = 34.0f,
                              .color = palette::red,
                              .size = {160.0f, 40.0f},
                              .parent = &slot});
    tag.glow = true;
  }

  ObjectRef stars[3];
  starMarks(s, slot, name, lock, stars);
  // Sits on the button's own object and receives all that depends on progress: the stage number,
  // the lock and the three lit stars, which start hidden.
  auto& c = b.object().add<StageButton>();
  c.curentLVL = number;
  c.lok = lock;
  c.star1 = stars[0];
  c.star2 = stars[1];
  c.star3 = stars[2];
}

// Builds a world's bonus card with its three changing parts, all hidden at first: the open note,
// the enter button and the collect button with its reward. Entry is the world's own component; it
// gets handles to these parts, and the two buttons call its methods.
template <class Entry>
void worldEntry(Scene& s, GameObject& cell, int world, float y) {
  Engine& e = s.engine();
  const std::string w = names::world(world);
  const Color accent = worldColor(world);
  auto& card = ui::panel(s, {.name = names::of(w, "Card"),
                             .at = {0.0f, y},
                             .size = {960.0f, 170.0f},
                             .border = palette::violet,
                             .parent = &cell});
  // An outline only: large fills and wide halos are what a software frame pays for most.
  card.fill = palette::deep.withAlpha(0.0f);
  card.borderWidth = 2.0f;
  card.radius = 40.0f;
  GameObject& c = card.object();
  ui::label(s, {.name = names::of(w, "Bonus"),
                .text = say(e, T::bonus) + " " + std::to_string(world),
                .at = {-160.0f, 30.0f},
                .px = 40.0f,
                .color = accent,
                .align = Align::Left,
                .size = {560.0f, 52.0f},
                .parent = &c})
      .order = 61;
  // Worlds 1-2 have their gates in the survival run, 3-4 in stages 11-20, 5-6 in 21-30, 7-8 in 31-40.
  const int roller = (world + 1) / 2;
  // Two worlds share a range of ten stages. World 5 gives roller (5 + 1) / 2 = 3, so the range
  // runs from 10 * 2 + 1 = 21 to 30; world 6 also gives 3, as the division drops the remainder.
  const std::string hint = world <= 2 ? say(e, T::gateSurvival)
                                      : say(e, T::gateStages) + std::to_string(10 * (roller - 1) + 1) + "-" +
                                            std::to_string(10 * roller);
  auto& note = ui::label(s, {.name = names::of(w, "Hint"),
                             .text = hint,
                             .at = {-160.0f, -30.0f},
                             .px = 34.0f,
                             .color = palette::dim,
                             .align = Align::Left,
                             .size = {560.0f, 44.0f},
                             .parent = &c});
  note.order = 61;

  // Shown while the bonus level is open, over the hint.
  auto& panelLevel = ui::panel(s, {.name = names::of(w, "Open"),
                                   .at = {-160.0f, -30.0f},
                                   .size = {560.0f, 48.0f},
                                   .border = palette::lime,
                                   .parent = &c});
  // Filled, unlike the card, and ordered at 62 between the hint at 61 and its own text at 63, so
  // that the hint doesn't show through the open note.
  panelLevel.fill = palette::deep;
  panelLevel.borderWidth = 0.0f;
  panelLevel.order = 62;
  ui::label(s, {.name = names::of(w, "OpenText"),
                .text = say(e, T::open),
                .at = {0.0f, 0.0f},
                .px = 34.0f,
                .color = palette::lime,
                .align = Align::Left,
                .size = {560.0f, 44.0f},
                .parent = &panelLevel.object()})
      .order = 63;
  panelLevel.object().setActive(false);

  // A bare node around the button, so the entry component can show or hide it by one handle. The
  // collect button below has the same kind of node, which also carries the reward line.
  GameObject& openMark = ui::node(s, names::of(w, "EnterMark"), {125.0f, 10.0f}, &c);
  auto& enter = ui::button(s, {.name = names::of(w, "Enter"),
                               .caption = say(e, T::enter),
                               .at = {0.0f, 0.0f},
                               .size = {200.0f, 96.0f},
                               .accent = palette::lime,
                               .parent = &openMark});
  enter.captionSize = 34.0f;
  enter.order = 71;
  openMark.setActive(false);

  GameObject& wonMark = ui::node(s, names::of(w, "CollectMark"), {355.0f, 10.0f}, &c);
  auto& collect = ui::button(s, {.name = names::of(w, "Collect"),
                                 .caption = say(e, T::collect),
                                 .at = {0.0f, 0.0f},
                                 .size = {230.0f, 96.0f},
                                 .accent = palette::gold,
                                 .parent = &wonMark});
  collect.captionSize = 34.0f;
  collect.order = 71;
  // What the collect pays, each amount behind the icon of its balance: coins, and revive tokens
  // (the resume balance) from the second world on.
  const WorldReward reward = worldReward(world);
  // One icon with its amount. The parts are gathered first because the row can be centred only
  // when its whole width is known.
  struct Part {
    Icon icon;
    Color color;
    std::string amount;
    float width;
  };
  std::vector<Part> parts;
  // An amount of zero makes no part, so a world that pays coins alone gets a single centred pair
  // and no "+0".
  for (const auto& [icon, color, value] : {std::tuple{Icon::Coin, palette::gold, reward.Coins},
                                           std::tuple{Icon::Token, palette::token, reward.crystal}})
    if (value > 0) {
      std::string amount = "+" + std::to_string(value);
      // An estimate from the character count, not a measured width: "+500" has 4 characters and
      // gets 4 * 24 + 4 = 100.
      const float width = 24.0f * static_cast<float>(amount.size()) + 4.0f;
      parts.push_back({icon, color, std::move(amount), width});
    }
  constexpr float kIcon = 28.0f, kGap = 4.0f, kBetween = 14.0f;
  // Starts one gap below zero to cancel the gap that the loop adds after the last part. For "+500"
  // alone the sum is -14 + 28 + 4 + 100 + 14 = 132, so the row starts at -66 and ends at 66.
  float total = -kBetween;
  for (const Part& p : parts) total += kIcon + kGap + p.width + kBetween;
  float left = -total * 0.5f;
  for (const Part& p : parts) {
    const bool coin = p.icon == Icon::Coin;
    ui::icon(s, {.name = names::of(w, coin ? "RewardCoin" : "RewardToken"), .icon = p.icon,
                 .at = {left + kIcon * 0.5f, -62.0f}, .px = kIcon, .color = p.color, .parent = &wonMark, .order = 72});
    ui::label(s, {.name = names::of(w, coin ? "Reward" : "RewardTokens"),
                  .text = p.amount,
                  .at = {left + kIcon + kGap + p.width * 0.5f, -62.0f},
                  .px = 34.0f,
                  .color = p.color,
                  .align = Align::Left,
                  .size = {p.width, 34.0f},
                  .parent = &wonMark})
        .order = 72;
    // Must add the same widths as the sum above, or the row drifts off centre.
    left += kIcon + kGap + p.width + kBetween;
  }
  wonMark.setActive(false);

  Entry* entry = &c.add<Entry>();
  // MenuLevel1 names these two fields differently from the other entry types, so the choice is
  // made at compile time; a plain if would not compile for either kind.
  if constexpr (std::is_same_v<Entry, MenuLevel1>) {
    entry->objectLevel1 = openMark;
    entry->GoodLevel1 = wonMark;
  } else {
    entry->objectLevel2 = openMark;
    entry->GoodLevel2 = wonMark;
  }
  entry->PanelLevel = panelLevel.object();
  entry->okNumberLevel = 0;
  // Both handlers go through this checked handle, so a tap after the entry is gone does nothing.
  Ref<Entry> er = *entry;
  enter.onClick = [er] {
    if (Entry* x = er.get()) x->GoLevel1Button();
  };
  collect.onClick = [er] {
    if (Entry* x = er.get()) x->Level1Button();
  };
}

// Turns the world number into a component type, which a template needs at compile time. The
// default serves world 8 and would also take any number outside 1 to 8, so a further world needs
// its own case.
void worldEntryOf(Scene& s, GameObject& cell, int world, float y) {
  switch (world) {
    case 1: worldEntry<MenuLevel1>(s, cell, world, y); break;
    case 2: worldEntry<MenuLevel2>(s, cell, world, y); break;
    case 3: worldEntry<MenuLevel3>(s, cell, world, y); break;
    case 4: worldEntry<MenuLevel4>(s, cell, world, y); break;
    case 5: worldEntry<MenuLevel5>(s, cell, world, y); break;
    case 6: worldEntry<MenuLevel6>(s, cell, world, y); break;
    case 7: worldEntry<MenuLevel7>(s, cell, world, y); break;
    default: worldEntry<MenuLevel8>(s, cell, world, y); break;
  }
}

// Lays the worlds out downwards in one column, which the returned scroller takes as its content.
// Heights grow more negative on the way down: world 2 has its top at -590, its stages at -835 and
// its bonus entry at -1085.
MapScroller& mainTrack(Scene& s, const Starts& starts) {
  Engine& e = s.engine();
  GameObject& track = s.create("MainTrackView");
  GameObject& column = ui::node(s, "MainColumn", {0.0f, 0.0f}, &track);
  for (int world = 1; world <= levels::kWorlds; ++world) {
    const float top = -kWorldHeight * static_cast<float>(world - 1);
    // Each world is two cells, its stages and its bonus entry, so each fades on its own.
    GameObject& cell = ui::node(s, names::of(names::world(world), "Stages"), {0.0f, top - 245.0f}, &column);
    auto& head = ui::label(s, {.name = names::of(names::world(world), "Title"),
                               .text = say(e, T::world) + std::to_string(world),
                               .at = {-190.0f, 205.0f},
                               .px = 44.0f,
                               .color = worldColor(world),
                               .align = Align::Left,
                               .size = {500.0f, 56.0f},
                               .parent = &cell});
    head.glow = true;
    // The path the stages sit on.
    auto& path = ui::panel(s, {.name = names::of(names::world(world), "Path"),
                               .at = {0.0f, 0.0f},
                               .size = {860.0f, 10.0f},
                               .border = worldColor(world).withAlpha(0.4f),
                               .parent = &cell});
    path.fill = worldColor(world).withAlpha(0.35f);
    path.borderWidth = 0.0f;
    path.radius = 5.0f;
    // Well below the 61 of the stars and card texts, as the line is meant to run behind the
    // stages.
    path.order = 45;
    for (int k = 1; k <= 5; ++k) {
      // Five stages to a world, counted on across worlds: the third stage of world 2 is 5 * 1 + 3
      // = 8.
      const int n = 5 * (world - 1) + k;
      // The stages are 200 apart, from -400 to 400, and alternate 12 above and 12 below the path,
      // beginning above.
      const Vec2 at{-400.0f + 200.0f * static_cast<float>(k - 1), (k % 2 == 0) ? -12.0f : 12.0f};
      stageButton<Stagelvl, statminus>(s, cell, Track::Main, n, at, starts);
    }
    GameObject& bonus = ui::node(s, names::of(names::world(world), "Entry"), {0.0f, top - 495.0f}, &column);
    worldEntryOf(s, bonus, world, 0.0f);
  }
  auto& scroller = track.add<MapScroller>();
  scroller.content = column;
  scroller.contentHeight = kWorldHeight * static_cast<float>(levels::kWorlds);
  return scroller;
}

// Builds the dungeon's column the way mainTrack builds its own, with a heading and rows of four
// stages in place of worlds.
MapScroller& dungeonTrack(Scene& s, const Starts& starts) {
  Engine& e = s.engine();
  GameObject& track = s.create("DungeonTrackView");
  GameObject& column = ui::node(s, "DungeonColumn", {0.0f, 0.0f}, &track);
  GameObject& head = ui::node(s, std::string(names::kDungeonHead), {0.0f, -90.0f}, &column);
  ui::label(s, {.name = std::string(names::kDungeonHint),
                .text = say(e, T::dungeonHint),
                .at = {0.0f, 20.0f},
                .px = 38.0f,
                .color = palette::orange,
                .size = {960.0f, 52.0f},
                .parent = &head});
  ui::label(s, {.name = std::string(names::kDungeonPrice),
                .text = say(e, T::dungeonPrice),
                .at = {0.0f, -36.0f},
                .px = 34.0f,
                .color = palette::dim,
                .size = {960.0f, 44.0f},
                .parent = &head});
  constexpr int kPerRow = 4;
  // The division drops a remainder, so the stage count has to be a multiple of four for all stages
  // to get a button.
  for (int r = 0; r < levels::kDungeonStages / kPerRow; ++r) {
    GameObject& cell = ui::node(s, names::dungeonRow(r + 1), {0.0f, -360.0f - 330.0f * static_cast<float>(r)},
                                &column);
    auto& path = ui::panel(s, {.name = names::dungeonPath(r + 1),
                               .at = {0.0f, 0.0f},
                               .size = {760.0f, 10.0f},
                               .border = palette::orange.withAlpha(0.4f),
                               .parent = &cell});
    path.fill = palette::orange.withAlpha(0.3f);
    path.borderWidth = 0.0f;
    path.order = 45;
    for (int k = 0; k < kPerRow; ++k) {
      // Numbers run on from row to row while the column turns round. Row 1 starts with stage 5 in
      // column 3, at x = 375, right under stage 4; stage 8 ends that row at the left and stage 9
      // follows under it.
      const int n = r * kPerRow + k + 1;
      // The rows snake: left to right, then right to left.
      const int col = r % 2 == 0 ? k : kPerRow - 1 - k;
      stageButton<Stagelvl2, statminuskey>(s, cell, Track::Dungeon, n, {-375.0f + 250.0f * static_cast<float>(col), 0.0f},
                                           starts);
    }
  }
  auto& scroller = track.add<MapScroller>();
  scroller.content = column;
  // Fixed for three rows: 200 + 990 = 1190. The third row is centred at -1020 and its buttons end
  // at -1102, inside that height. Another row would need a larger value here.
  scroller.contentHeight = 200.0f + 330.0f * 3.0f;
  return scroller;
}

}  // namespace

// Builds the map in an order set by its handles: the energy shop first, as the top bar and the
// low-energy window open it, then the two windows, then the tracks whose stage buttons open those.
// The tabs come last because they switch between finished tracks.
void buildLevelsScene(Scene& s) {
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  const ObjectRef energyShop = buildEnergyShop(s);
  buildTopBar(s, energyShop);

  auto& title = ui::label(s, {.name = "Title",
                              .text = say(e, T::title),
                              .at = {0.0f, 760.0f},
                              .px = 72.0f,
                              .color = palette::cyan,
                              .size = {1000.0f, 90.0f}});
  title.glow = true;

  Starts starts;
  starts.noEnergy = shortPanel(s, "NoEnergyPanel", T::noEnergy, T::noEnergyNote, Icon::Energy, palette::lime, energyShop);
  // The empty handle leaves out the shop button, so this window can only be closed.
  starts.noKey = shortPanel(s, "NoKeyPanel", T::noKey, T::noKeyNote, Icon::Key, palette::orange, ObjectRef());

  MapScroller& main = mainTrack(s, starts);
  MapScroller& dungeon = dungeonTrack(s, starts);
  // The map opens on the main track. This has to agree with mark(false) below, which fills the
  // main tab.
  dungeon.shown = false;
  Ref<MapScroller> mainRef = main;
  Ref<MapScroller> dungeonRef = dungeon;

  // Opens on the world of the furthest open stage.
  // A stored progress at the integer's top must not wrap here.
  const int open = std::clamp(wallet::saturatedAdd(e.prefs().getInt(keys::lvlnext), 1), 1, levels::kMainStages);
  // Brings the world's top to the upper edge with 40 to spare. With 12 stored, the open stage is
  // 13, (13 - 1) / 5 = 2, and the offset is 1180 - 40 = 1140. World 1 would give -40 and is held
  // at 0; the last worlds are held at the scroller's limit.
  main.offset = std::clamp(kWorldHeight * static_cast<float>((open - 1) / 5) - 40.0f, 0.0f, main.maxOffset());

  // Shows one track and hides the other in a single step, so that they never share the screen.
  auto select = [mainRef, dungeonRef](bool toDungeon) {
    if (auto* m = mainRef.get()) m->show(!toDungeon);
    if (auto* d = dungeonRef.get()) d->show(toDungeon);
  };
  auto& mainTab = ui::button(s, {.name = std::string(names::kMainTab),
                                 .caption = say(e, T::mainTab),
                                 .icon = Icon::Levels,
                                 .at = {-250.0f, 655.0f},
                                 .size = {470.0f, 88.0f}});
  auto& dungeonTab = ui::button(s, {.name = std::string(names::kDungeonTab),
                                    .caption = say(e, T::dungeonTab),
                                    .icon = Icon::Key,
                                    .at = {250.0f, 655.0f},
                                    .size = {470.0f, 88.0f},
                                    .accent = palette::orange});
  mainTab.captionSize = 38.0f;
  dungeonTab.captionSize = 38.0f;
  Ref<Button> mt = mainTab, dt = dungeonTab;
  auto mark = [mt, dt](bool toDungeon) {
    // The chosen tab is filled with its colour, the other left as an outline.
    if (auto* b = mt.get()) b->fill = toDungeon ? palette::night.withAlpha(0.0f) : palette::cyan.withAlpha(0.3f);
    if (auto* b = dt.get()) b->fill = toDungeon ? palette::orange.withAlpha(0.3f) : palette::night.withAlpha(0.0f);
  };
  // Sets the fills for the first view without a call to select, as the tracks already have their
  // starting state.
  mark(false);
  // The handlers copy both lambdas, which are locals of this function, and those in turn hold only
  // handles. Each tab has to call the two together, or the filled tab and the visible track would
  // disagree.
  mainTab.onClick = [select, mark] {
    select(false);
    mark(false);
  };
  dungeonTab.onClick = [select, mark] {
    select(true);
    mark(true);
  };
  // The arrow keys follow the tabs' places on screen, main on the left and dungeon on the right.
  mainTab.keys = {SDLK_LEFT};
  dungeonTab.keys = {SDLK_RIGHT};

  auto& back = ui::button(s, {.name = "BackButton",
                              .caption = say(e, T::menu),
                              .icon = Icon::Home,
                              .at = {0.0f, -840.0f},
                              .size = {420.0f, 120.0f},
                              .accent = palette::magenta,
                              .onClick = [&e] { e.loadScene("Menu"); }});
  back.captionSize = 44.0f;
  back.back = true;
}

}  // namespace hx
