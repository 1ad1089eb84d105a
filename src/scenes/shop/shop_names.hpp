/*
 * Gives the shop's buttons one shared spelling, used when they are built and when they are looked
 * up; changing a string breaks scripts that use the old one.
 */
#pragma once
// Names of the shop screens' buttons, as scripted input and --list reach them.
#include <string>

namespace hx::names {

inline constexpr const char* kBuyShrinkLevel = "Buy Shrink Level";
inline constexpr const char* kBuyArmorLevel = "Buy Armor Level";
inline constexpr const char* kBuyTimeLevel = "Buy Time Level";
inline constexpr const char* kBuyTimeCharge = "Buy Time Charge";
inline constexpr const char* kBuyShrinkCharge = "Buy Shrink Charge";
inline constexpr const char* kBuyArmorCharge = "Buy Armor Charge";
inline constexpr const char* kBuyKey = "Buy Key";
inline constexpr const char* kShopCharacter = "Shop Character";

// The number goes in as it is: 3 gives "Hero 3 Buy".
[[nodiscard]] inline std::string heroBuy(int n) { return "Hero " + std::to_string(n) + " Buy"; }
[[nodiscard]] inline std::string heroChoose(int n) { return "Hero " + std::to_string(n) + " Choose"; }

}  // namespace hx::names
