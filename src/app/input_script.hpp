#pragma once
// Scripted input for headless runs: "<frame> press|release|click <object name>" per line, and
// "<frame> set <object name> <value>" for sliders and toggles (0 off, anything else on).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hx {

class Engine;

struct ScriptedAction {
  long long frame = 0;
  enum class Kind { Press, Release, Click, Set } kind = Kind::Click;
  std::string object;
  float value = 0.0f;  // for Set
  int line = 0;        // in the script, for messages
};

struct InputScript {
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  std::vector<ScriptedAction> actions;  // sorted by frame, file order kept within a frame

  // A clear message in `error` for a bad file, one that is not a regular file, or a
  // file larger than kMaxBytes.
  [[nodiscard]] static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);
  // Lines must be UTF-8 text without NUL bytes.
  [[nodiscard]] static std::optional<InputScript> parse(const std::string& text, std::string& error);
  // The first action after the run's last frame, said in `error`: it would never happen.
  [[nodiscard]] bool fitsFrames(long long frames, std::string& error) const;
  // Applies the actions of `frame`; names that match no active button are reported.
  void apply(Engine& engine, long long frame) const;
};

}  // namespace hx
