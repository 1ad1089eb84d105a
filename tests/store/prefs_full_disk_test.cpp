// A store that cannot grow (a full disk, here a page quota) keeps the game going in
// memory, keeps every change until a commit succeeds, and loses nothing stored before.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

class StoreFullDisk : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  test::TempDir dir_;
};

TEST_F(StoreFullDisk, KeepsRunningInMemoryAndRetries) {
  {
    Prefs p(file());
    p.setInt("coin", 500);
    p.setString("lang", "ru");
  }
  PrefsOptions full;
  full.maxPageCount = 1;  // SQLite raises it to the current size: no room to grow
  const std::string big(64 * 1024, 'b');
  {
    ::testing::internal::CaptureStderr();
    std::atomic<int> commits{0};
    Prefs p(file(), full);
    p.setAfterFlush([&] { ++commits; });

    p.setString("big", big);
    p.setInt("coin", 700);
    p.flushNow();
    EXPECT_TRUE(p.degraded());
    EXPECT_NE(p.warning().find("full"), std::string::npos) << p.warning();
    EXPECT_EQ(commits.load(), 0);
    EXPECT_EQ(p.getInt("coin"), 700);  // the game reads its own writes regardless
    EXPECT_EQ(p.getString("big"), big);
    {
      test::RawDb raw(file());  // nothing of the failed batch reached the file
      EXPECT_EQ(raw.one("SELECT value FROM prefs WHERE key = 'coin'"), "500");
      EXPECT_EQ(raw.one("PRAGMA integrity_check"), "ok");
    }

    // A later flush retries everything still unsaved; once it fits, it all goes.
    p.setInt("almaz", 2);
    p.flushNow();
    EXPECT_TRUE(p.degraded());
    p.deleteKey("big");
    p.flushNow();
    EXPECT_FALSE(p.degraded());
    EXPECT_EQ(p.warning(), "");
    EXPECT_EQ(commits.load(), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot save"), std::string::npos) << err;
    EXPECT_NE(err.find("works again"), std::string::npos) << err;
  }
  Prefs p(file());
  EXPECT_EQ(p.getInt("coin"), 700);
  EXPECT_EQ(p.getInt("almaz"), 2);
  EXPECT_EQ(p.getString("lang"), "ru");
  EXPECT_FALSE(p.hasKey("big"));
}

TEST_F(StoreFullDisk, ChangesUnsavedAtExitLeaveEarlierDataIntact) {
  {
    Prefs p(file());
    p.setInt("coin", 500);
  }
  PrefsOptions full;
  full.maxPageCount = 1;
  {
    ::testing::internal::CaptureStderr();
    Prefs p(file(), full);
    p.setString("big", std::string(64 * 1024, 'b'));
    p.setInt("coin", 1);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
  Prefs p(file());
  EXPECT_EQ(p.getInt("coin"), 500);
  EXPECT_FALSE(p.degraded());
  EXPECT_TRUE(dir_.matching("prefs.db.damaged-").empty());
}

}  // namespace
}  // namespace hx
