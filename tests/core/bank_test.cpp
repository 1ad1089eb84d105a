// The menu's bank: "Coins" shown and moved into "coin" by one press of "Bank Collect".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/coin_bank.hpp"
#include "core_fixture.hpp"
#include "engine/core/engine.hpp"

namespace hx {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

TEST(MenuBank, CollectMovesTheBankIntoTheWalletInOneStep) {
  struct Case {
    std::int32_t bank, coin;      // before
    std::int32_t bankAfter, coinAfter;
    const char* shown;            // the bank's label before the press
    bool usable;
  } const cases[] = {
      {37, 500, 0, 537, "37", true},
      {0, 500, 0, 500, "0", false},
      {-20, 500, -20, 500, "0", false},             // tampered: shown empty, nothing taken
      {100, kTop - 40, 60, kTop, "100", true},      // what does not fit stays banked
      {kTop, 0, 0, kTop, "2147483647", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    test::CoreRig r;
    r.prefs.setInt(keys::Coins, c.bank);
    r.prefs.setInt(keys::coin, c.coin);
    Bank* bank = nullptr;
    r.t.open([&](Scene& s) {
      bank = &s.create("Bank").add<Bank>();
      bank->textBank = s.create("Value").add<Label>();
      bank->collectButton = s.create("Bank Collect").add<Button>();
      bank->hint = s.create("Hint").add<Label>();
      bank->readyText = "ready";
      bank->emptyText = "empty";
    });
    r.t.frames(2);
    EXPECT_EQ(bank->textBank->text, c.shown);
    EXPECT_EQ(bank->collectButton->interactable, c.usable);
    EXPECT_EQ(bank->hint->text, c.usable ? "ready" : "empty");
    bank->Collect();
    EXPECT_EQ(r.prefs.getInt(keys::Coins), c.bankAfter);
    EXPECT_EQ(r.prefs.getInt(keys::coin), c.coinAfter);
    r.t.frames(2);
    EXPECT_EQ(bank->textBank->text, std::to_string(std::max(0, c.bankAfter)));
  }
}

}  // namespace
}  // namespace hx
