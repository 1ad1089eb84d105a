#pragma once
// What the program calls itself: in its messages and as the folder of its store.
#include <string_view>

namespace hx {

inline constexpr std::string_view kProgramName = "hexorbit";
inline constexpr std::string_view kStoreFolder = "hexorbit";

}  // namespace hx
