// A store file that is not a readable store is moved aside, never deleted, and the
// last good backup comes back (or an empty store starts when there is none).
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

// Seeds a store, harms its file in one of six ways, opens it with Prefs and checks the message,
// the values that come back and the files left in the folder. StoreRecoveryBase holds the paths,
// seed and damage; StoreRecovery runs each damage with and without a backup, and StoreRecoveryMore
// covers single situations outside that grid. seed has to come before damage, which needs an
// existing file of some size, and no Prefs is open while the bytes change.
enum class Damage { Garbage, Empty, HeaderOnly, MissingPages, BrokenPage, Foreign };

struct Case {
  // Becomes part of the generated test name, so it may hold only characters GoogleTest accepts
  // there.
  const char* name;
  Damage damage;
};

const Case kCases[] = {
    {"Garbage", Damage::Garbage},          {"Empty", Damage::Empty},
    {"HeaderOnly", Damage::HeaderOnly},    {"MissingPages", Damage::MissingPages},
    {"BrokenPage", Damage::BrokenPage},    {"Foreign", Damage::Foreign},
};

class StoreRecoveryBase : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  std::filesystem::path bak() const { return dir_ / "prefs.db.bak"; }

  // Two sessions: the second one's open makes the backup hold "coin".
  void seed() {
    {
      Prefs p(file());
      p.setInt("coin", 500);
      p.setString("lang", "ru");
      // 300 values of 40 bytes are 12000 bytes, and the keys add about 2600 more, which takes the
      // file past the three 4096-byte blocks damage() asks for.
      for (int i = 0; i < 300; ++i) p.setString(fmt::format("filler{}", i), std::string(40, 'f'));
    }
    { Prefs p(file()); }
  }

  void damage(Damage d) {
    std::string bytes = test::readBytes(file());
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    switch (d) {
      case Damage::Garbage: {
        // A fixed seed gives the same garbage in each run.
        std::mt19937 rng(7);
        for (auto& c : bytes) c = static_cast<char>(rng());
        break;
      }
      // SQLite takes a zero-length file for a new, empty database, so opening it without an error
      // proves nothing.
      case Damage::Empty: bytes.clear(); break;
      // 100 bytes is exactly the SQLite file header, with nothing of the first page after it.
      case Damage::HeaderOnly: bytes.resize(100); break;
      case Damage::MissingPages: bytes.resize(bytes.size() / 2); break;
      // Overwrites bytes 4104 to 4295 and leaves the file header alone, so a look at the header is
      // not enough to find this.
      case Damage::BrokenPage: std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 4096 + 200, '\xA5'); break;
      case Damage::Foreign: {
        // Without the removal the new table would be added to the seeded store, which would still
        // hold prefs.
        std::filesystem::remove(file());
        test::RawDb other(file());
        other.exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)");
        // Must not fall through to writeBytes: bytes still holds the old store and would replace
        // the foreign database.
        return;
      }
    }
    test::writeBytes(file(), bytes);
  }

  test::TempDir dir_;
};

class StoreRecovery : public StoreRecoveryBase, public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(StoreRecovery, DamagedFileIsMovedAsideAndBackupRestored) {
  const auto& [c, withBackup] = GetParam();
  seed();
  if (!withBackup) std::filesystem::remove(bak());
  damage(c.damage);
  // Taken after the damage and before the open, to compare with the file moved aside.
  const std::string damagedBytes = test::readBytes(file());

  ::testing::internal::CaptureStderr();
  {
    Prefs p(file());
    const std::string err = ::testing::internal::GetCapturedStderr();
    // One newline means one message for the whole recovery, whichever way it went.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(withBackup ? "restored the last backup" : "starting an empty store"), std::string::npos)
        << err;

    // Without a backup the store starts empty, and 0 and "" are what the getters give for absent
    // keys.
    EXPECT_EQ(p.getInt("coin"), withBackup ? 500 : 0);
    EXPECT_EQ(p.getString("lang"), withBackup ? "ru" : "");
    EXPECT_FALSE(p.degraded());
    p.setInt("almaz", 3);  // the new file takes writes again
  }
  const auto aside = dir_.matching("prefs.db.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(test::readBytes(aside[0]) == damagedBytes) << "the damaged file must be kept as it was";

  Prefs again(file());
  EXPECT_EQ(again.getInt("almaz"), 3);
  EXPECT_EQ(again.getInt("coin"), withBackup ? 500 : 0);
  EXPECT_EQ(dir_.matching("prefs.db.damaged-").size(), 1u);  // the healed file is not moved again
}

INSTANTIATE_TEST_SUITE_P(Store, StoreRecovery, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& tp) {
                           // Gives names such as "GarbageWithBackup" and "EmptyNoBackup", twelve
                           // in all from six damages and two backup states.
                           return std::string(std::get<0>(tp.param).name) +
                                  (std::get<1>(tp.param) ? "WithBackup" : "NoBackup");
                         });

class StoreRecoveryMore : public StoreRecoveryBase {};

TEST_F(StoreRecoveryMore, MissingFileComesBackFromTheBackup) {
  seed();
  std::filesystem::remove(file());
  ::testing::internal::CaptureStderr();
  Prefs p(file());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // A lost file is reported in its own words, apart from a damaged one.
  EXPECT_NE(err.find("missing"), std::string::npos) << err;
  EXPECT_EQ(p.getInt("coin"), 500);
}

TEST_F(StoreRecoveryMore, DamagedBackupIsKeptAsideToo) {
  seed();
  damage(Damage::Garbage);
  // Done after seed, whose second session would otherwise write a good backup over it.
  test::writeBytes(bak(), "not a database either, but long enough to have a header of sorts....................");
  ::testing::internal::CaptureStderr();
  {
    Prefs p(file());
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.getInt("coin"), 0);
    p.setInt("coin", 1);
  }
  EXPECT_EQ(dir_.matching("prefs.db.damaged-").size(), 1u);
  // The backup is set aside under its own prefix, so each of the two counts sees one file.
  EXPECT_EQ(dir_.matching("prefs.db.bak.damaged-").size(), 1u);
  Prefs p(file());
  EXPECT_EQ(p.getInt("coin"), 1);
}

TEST_F(StoreRecoveryMore, LeftoversOfAnInterruptedCopyAreIgnored) {
  seed();
  test::writeBytes(dir_ / "prefs.db.bak.tmp", "half a backup");
  test::writeBytes(dir_ / "prefs.db.new", "half a new store");
  Prefs p(file());
  EXPECT_EQ(p.getInt("coin"), 500);
  EXPECT_TRUE(dir_.matching("prefs.db.damaged-").empty());
  // The leftover is not just passed over: opening the store also clears it away.
  EXPECT_TRUE(dir_.matching("prefs.db.new").empty());
}

}  // namespace
}  // namespace hx
