// Typed values in memory: neutral reads, kinds, has key, delete key. Run both on a
// memory-only store and on a file-backed one, whose tombstones and dirty marks
// must not change what the game reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

class StoreValues : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    prefs_ = GetParam() ? std::make_unique<Prefs>(dir_ / "prefs.db") : std::make_unique<Prefs>();
  }
  Prefs& prefs() { return *prefs_; }

  test::TempDir dir_;
  // Declared after dir_ so that it is destroyed first: the store closes its file before the folder
  // is removed.
  std::unique_ptr<Prefs> prefs_;
};

TEST_P(StoreValues, AbsentKeysReadNeutralOrTheGivenDefault) {
  EXPECT_EQ(prefs().getInt("coin"), 0);
  EXPECT_EQ(prefs().getFloat("Record"), 0.0f);
  EXPECT_EQ(prefs().getString("lang"), "");
  EXPECT_EQ(prefs().getInt("currentStreak", 7), 7);
  EXPECT_EQ(prefs().getFloat("msl", 170.0f), 170.0f);
  EXPECT_EQ(prefs().getString("lastClaimedTime", "none"), "none");
  // "coin" was read above, so this also shows that reading an absent key does not create it.
  EXPECT_FALSE(prefs().hasKey("coin"));
  EXPECT_FALSE(prefs().degraded());
  EXPECT_EQ(prefs().warning(), "");
}

TEST_P(StoreValues, KeyOfAnotherKindReadsAsTheDefault) {
  prefs().setInt("i", 5);
  prefs().setFloat("f", 2.5f);
  prefs().setString("t", "12");
  // There is no conversion between kinds: the stored int 5 comes back as the caller's -1.0, not as
  // 5.0. The default differs from the neutral 0 so that the two cannot be confused.
  EXPECT_EQ(prefs().getFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs().getString("i", "d"), "d");
  EXPECT_EQ(prefs().getInt("f", -1), -1);
  EXPECT_EQ(prefs().getString("f"), "");
  EXPECT_EQ(prefs().getInt("t"), 0);  // a text of digits is still a text
  EXPECT_EQ(prefs().getFloat("t"), 0.0f);
  // The mismatched reads above must leave the stored values as they were.
  EXPECT_EQ(prefs().getInt("i"), 5);
  EXPECT_EQ(prefs().getFloat("f"), 2.5f);
  EXPECT_EQ(prefs().getString("t"), "12");
}

TEST_P(StoreValues, KeysAreExactAndIndependent) {
  prefs().setInt("coin", 500);
  prefs().setInt("Coins", 3);
  prefs().setFloat("Record2", 4.0f);
  prefs().setFloat("Record2P", 9.0f);
  // Read, add and write back, as a game does with a counter: 500 + 10 = 510.
  prefs().setInt("coin", prefs().getInt("coin") + 10);
  EXPECT_EQ(prefs().getInt("coin"), 510);
  EXPECT_EQ(prefs().getInt("Coins"), 3);
  // Differs from "coin" in case alone and still counts as absent. In the same way "Record2" is a
  // prefix of "Record2P" and shares nothing with it.
  EXPECT_EQ(prefs().getInt("COIN"), 0);
  EXPECT_EQ(prefs().getFloat("Record2"), 4.0f);
  EXPECT_EQ(prefs().getFloat("Record2P"), 9.0f);
}

TEST_P(StoreValues, WritingAnotherKindReplacesTheValue) {
  prefs().setString("k", "long enough text to live on the heap, not in the small buffer");
  // Replaces a value that owns heap memory with one that does not, so the switch between kinds has
  // to release the text properly.
  prefs().setInt("k", 3);
  EXPECT_EQ(prefs().getInt("k"), 3);
  EXPECT_EQ(prefs().getString("k"), "");
  prefs().setFloat("k", 0.5f);
  EXPECT_EQ(prefs().getFloat("k"), 0.5f);
  EXPECT_EQ(prefs().getInt("k"), 0);
  prefs().setString("k", "x");
  EXPECT_EQ(prefs().getString("k"), "x");
  // Four writes of three kinds under one key leave a single entry; a kind is part of the value,
  // not of the key.
  EXPECT_EQ(prefs().snapshot().size(), 1u);
}

TEST_P(StoreValues, HasAndDelete) {
  prefs().setInt("Record2P", 0);  // a zero is still a stored value
  // An empty text is a stored value too, although getString would return "" for an absent key as
  // well. hasKey is what tells them apart.
  prefs().setString("lastClaimedTime", "");
  EXPECT_TRUE(prefs().hasKey("Record2P"));
  EXPECT_TRUE(prefs().hasKey("lastClaimedTime"));

  prefs().deleteKey("Record2P");
  prefs().deleteKey("never-there");
  EXPECT_FALSE(prefs().hasKey("Record2P"));
  // The default 4 proves the deletion; the old value was 0, which a plain getInt would return
  // either way.
  EXPECT_EQ(prefs().getInt("Record2P", 4), 4);
  prefs().deleteKey("Record2P");  // twice is harmless
  EXPECT_EQ(prefs().snapshot().count("Record2P"), 0u);

  prefs().setFloat("Record2P", 1.0f);  // written again after a delete
  EXPECT_TRUE(prefs().hasKey("Record2P"));
  EXPECT_EQ(prefs().getFloat("Record2P"), 1.0f);
}

TEST_P(StoreValues, ExtremeValuesAndNonFiniteFloats) {
  prefs().setInt("min", std::numeric_limits<std::int32_t>::min());
  prefs().setInt("max", std::numeric_limits<std::int32_t>::max());
  prefs().setFloat("big", std::numeric_limits<float>::max());
  prefs().setFloat("nan", std::nanf(""));
  prefs().setFloat("inf", std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs().getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs().getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(prefs().getFloat("big"), std::numeric_limits<float>::max());
  // Non-finite floats cannot be kept in the file, so they never read back either.
  EXPECT_EQ(prefs().getFloat("nan", 1.0f), 1.0f);
  // Without a default the neutral 0 comes back, while the NaN above gives the caller's 1.0: both
  // follow the path of an absent key.
  EXPECT_EQ(prefs().getFloat("inf"), 0.0f);
}

TEST_P(StoreValues, SnapshotIsSortedAndTyped) {
  prefs().setString("lang", "ru");
  prefs().setInt("almaz", 2);
  prefs().setFloat("msl", 170.0f);
  prefs().setInt("gone", 1);
  // Four keys are set and one is deleted, so the snapshot must hold 3; a deleted key may not
  // appear in it, not even as a marker.
  prefs().deleteKey("gone");
  const auto snap = prefs().snapshot();
  ASSERT_EQ(snap.size(), 3u);
  auto it = snap.begin();
  EXPECT_EQ(it->first, "almaz");
  EXPECT_EQ(kindOf(it->second), PrefKind::Int);
  // The increment inside the check moves the iterator on, so the kind check that follows looks at
  // the same entry. Reordering these lines would test the wrong keys.
  EXPECT_EQ((++it)->first, "lang");
  EXPECT_EQ(kindOf(it->second), PrefKind::Text);
  EXPECT_EQ((++it)->first, "msl");
  EXPECT_EQ(kindOf(it->second), PrefKind::Float);
}

// The lambda turns the parameter into the suffix of the test name, so a failure shows whether the
// memory or the file store broke.
INSTANTIATE_TEST_SUITE_P(Store, StoreValues, ::testing::Values(false, true),
                         [](const auto& tp) { return tp.param ? "File" : "Memory"; });

}  // namespace
}  // namespace hx
