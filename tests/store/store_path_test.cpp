// Where the store lives by default.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "app/identity.hpp"
#include "engine/store/prefs.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class EnvOverride {
 public:
  // Keeps the name pointer without copying it, so the name must outlive the object; the tests pass
  // literals. A null value means unset the variable.
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied before the change below, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  const char* name_;
  // Empty when the variable was not set at all, which the destructor restores by unsetting it; a
  // variable set to "" is kept as "".
  std::optional<std::string> old_;
};

TEST(StorePath, XdgDataHomeThenHomeAndTheFolderIsMade) {
  test::TempDir dir;
  const auto xdg = dir / "xdg";
  const auto home = dir / "home";
  {
    EnvOverride a("XDG_DATA_HOME", xdg.c_str());
    EnvOverride b("HOME", home.c_str());
    EXPECT_EQ(defaultStorePath(kStoreFolder), xdg / "hexorbit" / "prefs.db");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "hexorbit"));
  }
  // Unset, empty and relative values must each fall back to HOME. The cast gives the list one
  // element type, as a bare nullptr would not deduce to const char*.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    EnvOverride a("XDG_DATA_HOME", unusable);
    EnvOverride b("HOME", home.c_str());
    EXPECT_EQ(defaultStorePath(kStoreFolder), home / ".local" / "share" / "hexorbit" / "prefs.db");
  }
  EXPECT_TRUE(std::filesystem::is_directory(home / ".local" / "share" / "hexorbit"));
}

}  // namespace
}  // namespace hx
