#include "app/session_bus.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "store/store_test_support.hpp"

namespace hx {
namespace {

// Sets a variable (or clears it) for one case, and puts back what was there.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The value is copied into a string because a later setenv may invalidate the pointer getenv
    // returned.
    if (const char* v = std::getenv(name)) saved_ = v;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
  ~EnvVar() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> saved_;
};

// A known bus is never touched; only with none at all is it marked absent, so SDL launches nothing.
TEST(SessionBus, MarkedAbsentOnlyWhenNoBusIsKnown) {
  const test::TempDir dir;
  const std::filesystem::path withBus = dir / "with-bus";
  const std::filesystem::path withoutBus = dir / "without-bus";
  std::filesystem::create_directories(withBus);
  std::filesystem::create_directories(withoutBus);
  std::ofstream{withBus / "bus"};
  struct Case {
    std::optional<std::string> address;
    std::optional<std::string> runtimeDir;
    std::string after;
  };
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", std::nullopt, "unix:path=/run/user/1000/bus"},
      {std::nullopt, withBus.string(), "unix:path=" + (withBus / "bus").string()},
      {std::nullopt, withoutBus.string(), "disabled:"},
      {"", std::nullopt, "disabled:"},
      {std::nullopt, std::nullopt, "disabled:"},
  };
  for (const Case& c : cases) {
    const EnvVar address("DBUS_SESSION_BUS_ADDRESS", c.address);
    const EnvVar runtime("XDG_RUNTIME_DIR", c.runtimeDir);
    keepSessionBusUnstarted();
    EXPECT_EQ(sessionBusAddress(), c.after) << c.address.value_or("(unset)") << " " << c.runtimeDir.value_or("(unset)");
  }
}

}  // namespace
}  // namespace hx
