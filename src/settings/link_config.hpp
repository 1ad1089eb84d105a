#pragma once
// The page the settings panel's link opens: a build setting (HX_ABOUT_URL), by default the
// game's own about page shipped beside the program; HEXORBIT_ABOUT_URL overrides it with a web link.
#include <string>
#include <string_view>

namespace hx::links {

inline constexpr const char* kAboutVariable = "HEXORBIT_ABOUT_URL";
inline constexpr std::string_view kAboutPage = "about.html";

// An http or https address without spaces or control characters.
[[nodiscard]] bool isWebLink(std::string_view url) noexcept;
// What the program hands on to be opened: a web link, a file:// address of an .html page, or a
// page beside the game's own page in the browser ("about.html"); nothing that could run a program.
[[nodiscard]] bool isOpenable(std::string_view url) noexcept;
// The override when it is set and a web link; otherwise `fallback` (a bad override is reported).
[[nodiscard]] std::string aboutFrom(const char* overrideText, std::string_view fallback);
// The address the link opens; empty when there is none to open.
[[nodiscard]] std::string about();

}  // namespace hx::links
