#pragma once
// The program's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/clock.hpp"

namespace hx {

struct Screenshot {
  std::filesystem::path file;
  long long frame = 0;
};

struct AppOptions {
  bool headless = false;
  long long frames = 0;  // how many frames to run; 0 in a window: until closed
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> store;
  std::optional<SysTime> clock;
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> input;
  std::vector<Screenshot> screenshots;
  bool list = false;
  bool texts = false;
  bool layout = false;  // print the buttons' rectangles after --list and --texts
  bool autoplay = false;
  bool stats = false;  // print frame and memory figures at exit
  int windowWidth = 0;  // 0: sized from the display
  int windowHeight = 0;
  bool help = false;
  // Watch this share code's run instead of playing (`hexorbit replay play`).
  std::string replayCode;
};

struct UsageError {
  std::string message;
};

[[nodiscard]] std::variant<AppOptions, UsageError> parseOptions(const std::vector<std::string>& args);
[[nodiscard]] std::optional<SysTime> parseIsoInstant(const std::string& text);
[[nodiscard]] const char* usageText();

}  // namespace hx
