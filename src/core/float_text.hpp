#pragma once
// A float as a player reads it: the shortest text that reads back the same value,
// so whole numbers show without decimals ("12", "3.5", "-1").
#include <string>

namespace hx {

[[nodiscard]] std::string floatText(float value);

}  // namespace hx
