// A save folder that cannot be written: the game starts with what the file holds,
// runs in memory with a warning, and saves once the folder is writable again.
// Root ignores file modes, so this only runs as an ordinary user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

TEST(StoreReadOnly, FolderThatCannotBeWrittenKeepsTheGameGoing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  test::TempDir dir;
  const auto folder = dir / "save";
  std::filesystem::create_directory(folder);
  const auto file = folder / "prefs.db";
  {
    Prefs p(file);
    p.setInt("coin", 500);
  }
  using std::filesystem::perms;
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
  std::filesystem::permissions(file, perms::owner_read);
  {
    ::testing::internal::CaptureStderr();
    Prefs p(file);
    EXPECT_EQ(p.getInt("coin"), 500);
    EXPECT_TRUE(p.degraded());
    EXPECT_NE(p.warning(), "");
    p.setInt("coin", 600);
    p.flushNow();
    EXPECT_TRUE(p.degraded());

    std::filesystem::permissions(folder, perms::owner_all);
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    p.flushNow();  // retried: the changes kept in memory go now
    EXPECT_FALSE(p.degraded());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("works again"), std::string::npos) << err;
  }
  Prefs p(file);
  EXPECT_EQ(p.getInt("coin"), 600);
  EXPECT_TRUE(dir.matching("prefs.db.damaged-").empty());
}

}  // namespace
}  // namespace hx
