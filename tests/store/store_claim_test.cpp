// Claims on a store: an opener knows whether somebody else has the store open (in this process
// too), and the next opener gets its turn once the one before has opened.
#include "engine/store/store_claim.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "store/store_test_support.hpp"

namespace hx {
namespace {

TEST(StoreClaim, TellsWhetherSomebodyElseHasTheStoreOpen) {
  const test::TempDir dir;
  const auto store = dir / "prefs.db";
  std::optional<StoreClaim> first(std::in_place, store);
  EXPECT_TRUE(first->alone());
  first->endTurn();
  {
    StoreClaim second(store);  // waits for ever unless the first ended its turn
    EXPECT_FALSE(second.alone());
    second.endTurn();
    first.reset();
    StoreClaim third(store);
    EXPECT_FALSE(third.alone()) << "the second still has it open";
  }
  EXPECT_TRUE(StoreClaim(store).alone());
}

}  // namespace
}  // namespace hx
