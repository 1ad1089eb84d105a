#pragma once
// Interface widgets laid out on the portrait canvas (pixels, origin at the centre, y up).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/widgets/icon.hpp"

namespace hx {

enum class Align { Left, Center, Right };

// Widgets draw in the order of `order`, then of the scene hierarchy.
class Widget : public Component {
 public:
  Vec2 size{200.0f, 80.0f};
  int order = 0;
  // Multiplies every colour the widget draws (canvas group alpha).
  float alpha = 1.0f;
  // Each side that meets the canvas's edge runs on to the window's edge, in drawing and in
  // taps (shades, covers, turn areas): a wider or taller window shows no seam there.
  bool bleed = false;
};

class Panel : public Widget {
 public:
  Color fill = Color::rgb(0x0B0820, 0.92f);
  Color border = Color::rgb(0x39E6FF);
  float radius = 28.0f;
  float borderWidth = 4.0f;
  // Drawn in the middle in the border's colour: a badge that shows, and takes no press.
  IconId icon;
};

class Label : public Widget {
 public:
  Label() = default;
  Label(std::string t, float px, Color c = {}, Align a = Align::Center)
      : text(std::move(t)), pixelSize(px), color(c), align(a) {}
  std::string text;
  float pixelSize = 48.0f;
  Color color{};
  Align align = Align::Center;
  bool bold = true;
  // Soft glow behind the letters.
  bool glow = false;
  // Drawn half a turn round, to be read from the far side of the screen (a second player's).
  bool turned = false;
};

// One of the program's icons on its own, drawn to fit the widget's box.
class IconImage : public Widget {
 public:
  IconId icon;
  Color color{};
};

// A bar or ring that shows a 0..1 amount; larger amounts draw full.
class FillImage : public Widget {
 public:
  enum class Style { Bar, Radial };
  float fillAmount = 1.0f;
  Color color = Color::rgb(0x39E6FF);
  Color back = Color::rgb(0x1A1533, 0.8f);
  Style style = Style::Bar;
};

// Press on pointer or finger down, release on up. Clicks act on down, so touches feel immediate.
class Button : public Widget {
 public:
  std::string caption;
  float captionSize = 44.0f;
  IconId icon;
  Color accent = Color::rgb(0x39E6FF);
  Color fill = Color::rgb(0x140F2E, 0.9f);
  bool interactable = true;
  bool round = false;
  // Drawn as a disc of this diameter inside a larger touch area (0: drawn as big as it reacts).
  float discSize = 0.0f;
  // Where that disc sits from the centre of the touch area (a touch area larger than its look).
  Vec2 discOffset{};
  // Keyboard focus is on this button (drawn with a ring; Enter and Space press it).
  bool focused = false;
  std::vector<int> keys;  // keyboard keys that hold this button (SDL key codes)
  // Goes back or closes: Escape and a phone's back key press the topmost such button in sight.
  bool back = false;
  // A soft click on press; hold buttons that steer stay quiet.
  bool clickSound = true;
  // What reaches it is part of the run a recording repeats; false for buttons that only look
  // at the run (sharing it), which a replay does not have.
  bool partOfRun = true;

  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::function<void()> onClick;
  // Where the pointer holding the button is, on press and while it moves (sliders, drags).
  std::function<void(Vec2)> onPointer;
  // Arrow keys on the focused button (-1 left or down, +1 right or up); sliders step with it.
  std::function<void(int)> onStep;

  void press();
  void release();
  void click();
  [[nodiscard]] bool held() const noexcept { return holders_ > 0; }
  // True in the frames after a press, for the press flash.
  [[nodiscard]] float flash() const noexcept { return flash_; }
  void tick() override;
  void onDisable() override;

 private:
  int holders_ = 0;
  float flash_ = 0.0f;
};

// Shows another engine's scenes, drawn where this widget stands in the order (a replay playing
// on an engine of its own). It takes no taps.
class EngineView : public Widget {
 public:
  Engine* shown = nullptr;
};

// Canvas-space rectangle of a widget, for hit tests.
struct CanvasRect {
  Vec2 center{};
  Vec2 half{};
  [[nodiscard]] bool contains(Vec2 p) const noexcept {
    return p.x >= center.x - half.x && p.x <= center.x + half.x && p.y >= center.y - half.y &&
           p.y <= center.y + half.y;
  }
};
[[nodiscard]] CanvasRect rectOf(const Widget& w);
// The rectangle the widget covers in the window: rectOf, run on to the window's edges when it bleeds.
[[nodiscard]] CanvasRect reachOf(const Widget& w);

}  // namespace hx
