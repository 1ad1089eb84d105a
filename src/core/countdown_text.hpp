#pragma once
// The countdown as the menus show it: hours without padding, then two-digit minutes and seconds.
#include <string>

namespace hx {

// 179.98 s gives "0:02:59". Negative or non-finite time reads as 0.
[[nodiscard]] std::string countdownText(double seconds);

}  // namespace hx
