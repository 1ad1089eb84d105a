#pragma once
// What a widget looks like, as named fields with defaults, so builders read as a list of
// properties rather than a row of numbers:
//
//   ui::label(s, {.name = "Title", .text = t[MenuText::Title], .at = {0, 600}, .px = 132,
//                 .color = palette::cyan, .size = {1000, 170}, .glow = true});
//
// Designated initialisers must follow the declaration order below. Positions and sizes are
// canvas pixels (1080 x 1920), origin at the centre, y up. `order` left at kAuto takes the
// widget kind's band (see ui/order.hpp), or the modal's layer when built through a Modal.
#include <functional>
#include <string>
#include <vector>

#include "content/icon.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/palette.hpp"

namespace hx::ui {

inline constexpr int kAuto = -1000000;

struct LabelDef {
  std::string name{};
  std::string text{};  // from the screen's text table, or a number
  Vec2 at{};
  float px = 48.0f;  // letter height
  Color color = palette::white;
  Align align = Align::Center;
  Vec2 size{};  // {0, 0}: px * 8 wide, px * 1.3 high
  bool glow = false;
  GameObject* parent = nullptr;
  int order = kAuto;
};

struct IconDef {
  std::string name{};
  Icon icon = Icon::None;
  Vec2 at{};
  float px = 48.0f;  // the icon's side
  Color color = palette::white;
  GameObject* parent = nullptr;
  int order = kAuto;
};

struct ButtonDef {
  std::string name{};  // what scripted input and --list call it
  std::string caption{};
  Icon icon = Icon::None;
  Vec2 at{};
  Vec2 size{200.0f, 80.0f};
  Color accent = palette::cyan;
  float captionSize = 44.0f;
  std::function<void()> onClick{};  // see ui::call and ui::bind
  GameObject* parent = nullptr;
  bool round = false;
  Color fill = Color::rgb(0x140F2E, 0.9f);
  std::vector<int> keys{};  // keyboard keys that press it (SDL key codes)
  bool interactable = true;
  int order = kAuto;
  bool back = false;  // Escape and a phone's back key press it (see Button::back)
};

// A button held down: `down` on press, `up` on release; quiet, since it steers.
struct HoldButtonDef {
  std::string name{};
  Icon icon = Icon::None;
  Vec2 at{};
  Vec2 size{200.0f, 80.0f};
  Color accent = palette::cyan;
  std::function<void()> down{};
  std::function<void()> up{};
  std::vector<int> keys{};
  Color fill = Color::rgb(0x140F2E, 0.9f);
  float discSize = 0.0f;  // drawn as a disc this wide inside the touch area (0: as big as it)
  Vec2 discOffset{};      // the disc's place from the touch area's centre
  GameObject* parent = nullptr;
  int order = kAuto;
  bool bleed = false;  // sides on the canvas's edge reach the window's edge (see Widget::bleed)
};

struct PanelDef {
  std::string name{};
  Vec2 at{};
  Vec2 size{200.0f, 80.0f};
  Color border = palette::cyan;
  Color fill = Color::rgb(0x0B0820, 0.92f);
  float radius = 28.0f;
  float borderWidth = 4.0f;
  GameObject* parent = nullptr;
  int order = kAuto;
  bool bleed = false;  // sides on the canvas's edge reach the window's edge (see Widget::bleed)
};

// A balance pill: an icon badge on the left and the number. The label, badge and pill are
// named name + "Value", "Badge", "Chip".
struct ChipDef {
  std::string name{};
  Icon icon = Icon::Coin;
  Color accent = palette::gold;
  Vec2 at{};
  float width = 250.0f;
  std::function<void()> onBadge{};  // the balance's shop, or a note that it is coming
  GameObject* parent = nullptr;
  // A stored key ("coin", "almaz", ...) that the number follows by itself; empty: the scene
  // wires the label to its own component.
  std::string shows{};
};

}  // namespace hx::ui
