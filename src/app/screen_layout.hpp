#pragma once
// Where the buttons a finger could press are drawn, for scripts and tests that tap them.
#include <string>
#include <vector>

namespace hx {

class Engine;

struct LaidOut {
  std::string name;
  // Canvas pixels from the top-left corner, y down (as in a screenshot): the rectangle's
  // top-left corner and its size, where it takes taps.
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Usable, visible buttons of the open scenes in drawing order, back to front; a slider is
// its track's button. A button covered by a shade is listed too: the shade takes its taps.
[[nodiscard]] std::vector<LaidOut> buttonLayout(Engine& engine);
// "NAME X Y W H" a line.
[[nodiscard]] std::string layoutLines(const std::vector<LaidOut>& layout);

}  // namespace hx
