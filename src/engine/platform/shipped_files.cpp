#include "engine/platform/shipped_files.hpp"

#include <SDL.h>

#include <array>
#include <memory>
#include <system_error>

namespace hx {

std::optional<std::filesystem::path> findShipped(const std::filesystem::path& programDir, std::string_view installedDir,
                                                 std::string_view name) {
  for (const auto& dir : {programDir / installedDir, programDir}) {
    // With an error code the check returns false instead of throwing, so an unreadable folder only
    // moves the search on.
    std::error_code ec;
    const auto file = (dir / name).lexically_normal();
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> findShipped(std::string_view installedDir, std::string_view name) {
  // SDL leaves freeing this string to the caller.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  if (!base) return std::nullopt;
  return findShipped(std::filesystem::path(base.get()), installedDir, name);
}

std::string fileUrl(const std::filesystem::path& absolute) {
  static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out = "file://";
  for (const char ch : absolute.generic_string()) {
    // Unsigned, or bytes from 0x80 up could index the table below zero; 0xC3 comes out as %C3.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace hx
