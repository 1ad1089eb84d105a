// Rows edited by hand or by a broken tool: read as absent (neutral), never a crash,
// and the game's next write of such a key repairs it.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

struct Row {
  const char* what;
  // Spliced unescaped after VALUES in the INSERT, so each string has to be a complete
  // parenthesised row, and its first literal has to match key.
  const char* sqlValues;  // (key, kind, value) as SQL literals
  const char* key;
};

// kind codes: 1 int, 2 float, 3 text.
const Row kTampered[] = {
    {"int holding text", "('a', 1, 'abc')", "a"},
    {"int holding a real", "('b', 1, 1.5)", "b"},
    {"int above 32 bits", "('c', 1, 4294967296)", "c"},
    {"int below 32 bits", "('d', 1, -2147483649)", "d"},
    {"int holding a blob", "('e', 1, x'0102')", "e"},
    {"int holding null", "('f', 1, NULL)", "f"},
    {"float holding text", "('g', 2, '1.5')", "g"},
    {"float infinite", "('h', 2, 9e999)", "h"},
    {"float beyond float range", "('i', 2, 1e300)", "i"},
    {"text that is not UTF-8", "('j', 3, CAST(x'C328A0' AS TEXT))", "j"},
    {"text with a surrogate", "('k', 3, CAST(x'EDA080' AS TEXT))", "k"},
    {"text holding a number", "('l', 3, 12)", "l"},
    {"text holding a blob", "('m', 3, x'6869')", "m"},
    {"unknown kind", "('n', 9, 5)", "n"},
    {"kind as text", "('o', 'int', 5)", "o"},
    {"kind zero", "('p', 0, 5)", "p"},
};

class StoreTamper : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  test::TempDir dir_;
};

// Opening and closing a Prefs first creates the prefs table, without which the raw INSERTs would
// throw. The raw handle is closed again before the store under test opens the file.
TEST_F(StoreTamper, BadRowsReadAsAbsentAndGoodRowsSurvive) {
  { Prefs p(file()); }
  {
    test::RawDb raw(file());
    for (const Row& r : kTampered) raw.exec(std::string("INSERT INTO prefs(key, kind, value) VALUES ") + r.sqlValues);
    raw.exec("INSERT INTO prefs(key, kind, value) VALUES ('coin', 1, 500), ('msl', 2, 170), ('lang', 3, 'en')");
    // Here the key itself is unusable: one is a blob, the other is text that is not valid UTF-8.
    // The loop below does not look them up, so the ignored count and the snapshot size are what
    // cover them.
    raw.exec("INSERT INTO prefs(key, kind, value) VALUES (x'FF', 1, 1), (CAST(x'C328' AS TEXT), 1, 2)");
  }
  ::testing::internal::CaptureStderr();
  Prefs p(file());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The 16 rows of kTampered plus the 2 with bad keys make 18, so a row added to the table changes
  // this number.
  EXPECT_NE(err.find("ignored 18 unreadable"), std::string::npos) << err;

  for (const Row& r : kTampered) {
    SCOPED_TRACE(r.what);
    // Reading 0 is not proof enough: 4294967296 is 2^32, which cut to 32 bits also gives 0. hasKey
    // tells an ignored row from one that was accepted and truncated.
    EXPECT_FALSE(p.hasKey(r.key));
    EXPECT_EQ(p.getInt(r.key), 0);
    EXPECT_EQ(p.getFloat(r.key), 0.0f);
    EXPECT_EQ(p.getString(r.key), "");
  }
  EXPECT_EQ(p.getInt("coin"), 500);
  EXPECT_EQ(p.getFloat("msl"), 170.0f);  // a whole number stored as an integer is still a float
  EXPECT_EQ(p.getString("lang"), "en");
  EXPECT_EQ(p.snapshot().size(), 3u);
  EXPECT_FALSE(p.degraded());
}

TEST_F(StoreTamper, WritingATamperedKeyRepairsIt) {
  { Prefs p(file()); }
  {
    test::RawDb raw(file());
    raw.exec("INSERT INTO prefs(key, kind, value) VALUES ('energy', 1, 'lots'), ('keep', 9, 'x')");
  }
  {
    ::testing::internal::CaptureStderr();
    Prefs p(file());
    (void)::testing::internal::GetCapturedStderr();
    // 'lots' reads as 0, so 0 + 100 is stored. There is no explicit flush: the value has to reach
    // the file by the time this Prefs is destroyed, before the next one opens it.
    p.setInt("energy", p.getInt("energy") + 100);
  }
  Prefs p(file());
  EXPECT_EQ(p.getInt("energy"), 100);
  test::RawDb raw(file());
  EXPECT_EQ(raw.one("SELECT kind FROM prefs WHERE key = 'keep'"), "9");  // untouched rows stay as found
}

TEST_F(StoreTamper, NewerSchemaIsLeftAlone) {
  {
    Prefs p(file());
    p.setInt("coin", 5);
  }
  { test::RawDb(file()).exec("PRAGMA user_version = 2"); }
  // Read after the raw handle is gone, so the baseline already includes the version change.
  const std::string before = test::readBytes(file());
  {
    ::testing::internal::CaptureStderr();
    Prefs p(file());
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(p.degraded());
    EXPECT_NE(p.warning(), "");
    // Setting and flushing must stay callable on a degraded store; the byte comparison below shows
    // that neither reached the file.
    p.setInt("coin", 6);
    p.flushNow();
  }
  EXPECT_TRUE(test::readBytes(file()) == before) << "a newer file must not be touched";
  EXPECT_TRUE(dir_.matching("prefs.db.damaged-").empty());
}

}  // namespace
}  // namespace hx
