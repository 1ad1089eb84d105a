#pragma once
// Scripted input for headless runs, one action a line:
//   "<frame> press|release|click <object name>"  a button by name, past the hit test;
//   "<frame> set <object name> <value>"          a slider's value, a toggle (0 off, anything else on);
//   "<frame> tap X Y"                            a finger down there, up the next frame;
//   "<frame> drag X1 Y1 X2 Y2 N"                 a finger down at the first point, moved to the
//                                                second over the next N frames, up on the last.
// Taps and drags are in canvas pixels from the top-left corner, y down (as in a screenshot),
// and go through the engine's input as a real finger does: shades, hit tests and held buttons.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace hx {

class Engine;

struct ScriptedAction {
  long long frame = 0;
  enum class Kind { Press, Release, Click, Set, Tap, Drag } kind = Kind::Click;
  std::string object;
  float value = 0.0f;  // for Set
  int line = 0;        // in the script, for messages
  // Tap and Drag: where the finger goes down and, for Drag, where it ends, in canvas pixels
  // from the top-left corner, y down; `steps` is the frames the drag takes.
  Vec2 from{};
  Vec2 to{};
  long long steps = 0;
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
