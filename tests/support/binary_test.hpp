#pragma once
// Tests that go through the built binary (HX_BIN, which ctest sets), each with a scratch
// folder and a store in it; skipped where the binary is not named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "store/store_test_support.hpp"
#include "support/shell.hpp"

namespace hx::test {

class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("HX_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
    bin_ = bin;
  }
  // The store in the scratch folder, and a `prefs` command on it.
  [[nodiscard]] std::string store() const { return (dir_ / "prefs.db").string(); }
  [[nodiscard]] std::string prefs(const std::string& words) const {
    return bin_ + " prefs " + words + " --store " + store();
  }

  std::string bin_;
  TempDir dir_;
};

}  // namespace hx::test
