/*
 * Checks how stored progress turns into what the map shows: open or locked stage buttons, best
 * stars, world entries and balance chips. The helper templates build one component with its marks
 * in a small scene, so the same checks serve the main track and the dungeon, or different worlds.
 * Stage buttons are read right after the scene opens, so their progress must be stored first,
 * while world entries follow their keys from frame to frame. The last test opens the real map with
 * extreme values in the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/widgets/widgets.hpp"
#include "levels/levels_fixture.hpp"
#include "levels/stage_buttons.hpp"
#include "levels/world_entries.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/levels/stage_table.hpp"
#include "support/game_rig.hpp"

namespace hx {
namespace {

using test::LevelsRig;

// A copy of what the button shows, so the cases compare plain values and hold no pointers into a
// scene.
struct ButtonView {
  bool open = false;
  bool lockShown = false;
  int stars = 0;
};

// Builds one stage button of `number` as the map does (lock shown and stars hidden) and reads it.
template <class StageButton>
ButtonView stageButton(LevelsRig& r, int number, bool sceneOpen = false) {
  ButtonView v;
  r.open([&](Scene& s) {
    GameObject& b = s.create("Stage");
    // Button and lock start as opposites, which lets a case tell a component that leaves the
    // scene's state alone from one that sets it.
    b.add<Button>().interactable = sceneOpen;
    GameObject& lok = s.create("Lock");
    lok.setActive(!sceneOpen);
    auto& c = b.add<StageButton>();
    c.curentLVL = number;
    c.lok = lok;
    c.star1 = r.hidden(s, "S1");
    c.star2 = r.hidden(s, "S2");
    c.star3 = r.hidden(s, "S3");
  });
  Scene& s = r.scene();
  v.open = s.find("Stage")->get<Button>()->interactable;
  v.lockShown = s.find("Lock")->activeSelf();
  for (const char* star : {"S1", "S2", "S3"}) v.stars += s.find(star)->activeSelf() ? 1 : 0;
  // A button that is open under a lock, or shut without one, fails here for whichever case built
  // it.
  EXPECT_EQ(v.open, !v.lockShown);
  return v;
}

TEST(StageButtons, MainTrackOpensUpToOnePastTheHighestWon) {
  struct Case {
    int lvlnext, number;
    bool open;
  };
  // A stage is open when its number is at most lvlnext + 1: with 5 won, 6 opens and 7 stays
  // locked. Stage 1 is therefore open on an empty store.
  const Case cases[] = {{0, 1, true},  {0, 2, false}, {5, 6, true}, {5, 1, true}, {5, 7, false},
                        // Tampered progress: a negative value reads as none, a huge one opens all.
                        {-4, 1, true}, {-4, 2, false}, {1000000000, 40, true}};
  for (const Case& c : cases) {
    LevelsRig r;
    r.prefs().setInt(keys::lvlnext, c.lvlnext);
    EXPECT_EQ(stageButton<Stagelvl>(r, c.number).open, c.open) << "lvlnext " << c.lvlnext << " stage " << c.number;
  }
}

TEST(StageButtons, ShowTheBestStarsAtMostThree) {
  // The stored number is held between 0 and 3 when shown, so 7 lights three stars and -2 lights
  // none.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-2, 0}};
  for (const auto& [stored, shown] : cases) {
    LevelsRig r;
    r.prefs().setInt(keys::lvlnext, 5);
    r.prefs().setInt(keys::curentLVL(3), stored);
    EXPECT_EQ(stageButton<Stagelvl>(r, 3).stars, shown) << stored;
    // The dungeon keeps its stars under a key of its own, so the main track's value cannot stand
    // in for it.
    r.prefs().setInt(keys::curentLVL1(3), stored);
    EXPECT_EQ(stageButton<Stagelvl2>(r, 3).stars, shown) << "dungeon " << stored;
  }
}

TEST(StageButtons, DungeonNeedsThreeStarsOnTheStageBefore) {
  struct Case {
    int starsOf4, number;
    bool sceneOpen;
    bool open;
  };
  // With four dungeon stages won, button 5 is next and looks at the stars of stage 4. Two stars
  // leave it as the scene built it, three open it, and button 6 is locked even if the scene had it
  // open.
  const Case cases[] = {
      {2, 5, false, false}, {2, 5, true, true},  // left as the scene has it
      {2, 6, true, false},                       // beyond the highest won plus one
      {3, 5, false, true},
  };
  for (const Case& c : cases) {
    LevelsRig r;
    r.prefs().setInt(keys::lvlnext1, 4);
    r.prefs().setInt(keys::curentLVL1(4), c.starsOf4);
    EXPECT_EQ(stageButton<Stagelvl2>(r, c.number, c.sceneOpen).open, c.open)
        << "stars " << c.starsOf4 << " button " << c.number << " scene open " << c.sceneOpen;
  }
  LevelsRig fresh;
  EXPECT_TRUE(stageButton<Stagelvl2>(fresh, 1, true).open) << "the first dungeon stage keeps its scene state";
}

struct WorldMarks {
  GameObject* open = nullptr;
  GameObject* won = nullptr;
  GameObject* panel = nullptr;
  WorldEntry* entry = nullptr;
};

template <class Entry>
WorldMarks worldEntry(LevelsRig& r) {
  WorldMarks m;
  r.open([&](Scene& s) {
    m.open = &r.hidden(s, "Open");
    m.won = &r.hidden(s, "Won");
    m.panel = &r.hidden(s, "Panel");
    auto& e = s.create("Entry").add<Entry>();
    // The entry for world 1 names its members with a 1, while the other entries used here name
    // them with a 2. A discarded if constexpr branch in a template is not instantiated, so each
    // entry type compiles with its own names.
    if constexpr (std::is_same_v<Entry, MenuLevel1>) {
      e.objectLevel1 = *m.open;
      e.GoodLevel1 = *m.won;
    } else {
      e.objectLevel2 = *m.open;
      e.GoodLevel2 = *m.won;
    }
    e.PanelLevel = *m.panel;
    m.entry = &e;
  });
  return m;
}

TEST(WorldEntries, FollowTheKeysAndCollectingPaysIntoTheBonusBalances) {
  LevelsRig r;
  WorldMarks m = worldEntry<MenuLevel8>(r);
  r.t.frames(1);
  EXPECT_FALSE(m.open->activeSelf());
  EXPECT_FALSE(m.won->activeSelf());
  // The first key opens the entry and its panel; the won mark waits for the second key, set below.
  r.prefs().setInt(keys::NumberGameLevel(8), 1);
  r.t.frames(1);
  EXPECT_TRUE(m.open->activeSelf());
  EXPECT_TRUE(m.panel->activeSelf());
  r.prefs().setInt(keys::NumberLevel(8), 1);
  r.prefs().setInt(keys::coin, 7);
  r.prefs().setInt(keys::almaz, 9);
  r.t.frames(1);
  ASSERT_TRUE(m.won->activeSelf());

  m.entry->Level1Button();
  // The payment goes to Coins and crystal, both absent until now. The similarly named coin and
  // almaz are separate balances and must keep their 7 and 9.
  EXPECT_EQ(r.prefs().getInt(keys::Coins), 5000);
  EXPECT_EQ(r.prefs().getInt(keys::crystal), 8);
  EXPECT_EQ(r.prefs().getInt(keys::coin), 7);
  EXPECT_EQ(r.prefs().getInt(keys::almaz), 9);
  EXPECT_EQ(r.prefs().getInt(keys::NumberGameLevel(8)), 0) << "its gate can be offered again";
  EXPECT_EQ(r.prefs().getInt(keys::NumberLevel(8)), 0);
  r.t.frames(1);
  EXPECT_FALSE(m.open->activeSelf());
  EXPECT_FALSE(m.won->activeSelf());
}

TEST(WorldEntries, WorldOnePaysCoinsOnlyAndEachWorldEntersItsScene) {
  LevelsRig r;
  WorldMarks m = worldEntry<MenuLevel1>(r);
  m.entry->Level1Button();
  EXPECT_FALSE(r.prefs().hasKey(keys::Coins)) << "a bonus level not won pays nothing";
  r.prefs().setInt(keys::NumberLevel(1), 1);
  m.entry->Level1Button();
  // The second call finds the won key already cleared, so the total stays at 100 and does not
  // become 200.
  m.entry->Level1Button();
  EXPECT_EQ(r.prefs().getInt(keys::Coins), 100);
  EXPECT_FALSE(r.prefs().hasKey(keys::crystal));

  // The scene index is the world number plus 2, so world 5 leads to scene 7.
  for (const auto& [world, scene] : {std::pair{5, 7}, std::pair{4, 6}, std::pair{1, 3}, std::pair{8, 10}})
    EXPECT_EQ(worldScene(world), scene);
  LevelsRig five;
  worldEntry<MenuLevel5>(five).entry->GoLevel1Button();
  EXPECT_EQ(five.landed(), "Scene7");
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Progress at the integer's top opens every main stage without wrapping, and tampered negative
// balances show as none on the map's chips.
TEST(LevelMap, ATamperedStoreOpensTheMapAndShowsNoNegative) {
  test::GameRig r;
  // Adding one to this value would overflow, so the test for an open stage has to cope without
  // that sum wrapping to a negative number.
  r.prefs.setInt(keys::lvlnext, std::numeric_limits<std::int32_t>::max());
  for (std::string_view key : {keys::coin, keys::almaz, keys::key, keys::energy}) r.prefs.setInt(key, -1000000);
  r.prefs.setInt(keys::maxenergy, -5);
  r.open("Levels");
  r.frame(1.0f / 60.0f);
  for (int n = 1; n <= levels::kMainStages; ++n) EXPECT_TRUE(r.button(levels::names::stage(false, n))->interactable) << n;
  for (const char* chip : {"CoinsValue", "CrystalsValue", "KeysValue", "EnergyValue"}) {
    const GameObject* o = r.scene().find(chip);
    ASSERT_NE(o, nullptr) << chip;
    EXPECT_EQ(o->get<Label>()->text, "0") << chip;
  }
  // A stored cap of -5 is not shown as 0 like the balances but as 100.
  EXPECT_EQ(r.scene().find("EnergyCap")->get<Label>()->text, "100");
}

}  // namespace
}  // namespace hx
