#pragma once
// The page the settings panel's link opens: a setting, with our page as the default.
#include <string>
#include <string_view>

namespace hx::links {

inline constexpr std::string_view kDefaultAbout = "https://hexorbit.example.org/about";
inline constexpr const char* kAboutVariable = "HEXORBIT_ABOUT_URL";

// An http or https address without spaces or control characters.
[[nodiscard]] bool isWebLink(std::string_view url) noexcept;
// The override when it is set and a web link; otherwise the default (a bad one is reported).
[[nodiscard]] std::string aboutFrom(const char* overrideText);
[[nodiscard]] std::string about();

}  // namespace hx::links
