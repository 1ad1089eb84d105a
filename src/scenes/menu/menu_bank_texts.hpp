#pragma once
// Texts of the main menu's coin bank.
#include "ui/texts.hpp"

namespace hx {

// The collect button's object name, as scripted input and --list call it.
inline constexpr const char* kBankCollectButton = "Bank Collect";

enum class BankText { Caption, Ready, Empty, Count };

inline constexpr auto kBankTexts = ui::textTable<BankText>({
    {BankText::Caption, "COIN BANK", "КОПИЛКА"},
    {BankText::Ready, "TAP TO COLLECT", "НАЖМИ, ЧТОБЫ ЗАБРАТЬ"},
    {BankText::Empty, "EARNED IN RUNS", "ИЗ ЗАБЕГОВ"},
});

}  // namespace hx
