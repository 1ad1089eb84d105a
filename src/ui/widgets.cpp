/*
 * Turns a definition into a new scene object carrying one widget: node() creates and places the
 * object, then the builder adds the component and copies the definition's fields onto it.
 * Definitions arrive by value, so their strings and callbacks are moved out rather than copied.
 */
#include "ui/widgets.hpp"

#include "ui/order.hpp"

namespace hx::ui {
namespace {

// kAuto means the caller chose no order and gets the widget kind's own band; another value passes
// through unchanged.
int orderOr(int order, int band) { return order == kAuto ? band : order; }

}  // namespace

GameObject& node(Scene& s, std::string name, Vec2 at, GameObject* parent) {
  GameObject& o = s.create(std::move(name), parent);
  o.localPosition = at;
  return o;
}

Label& label(Scene& s, LabelDef def) {
  auto& l = node(s, std::move(def.name), def.at, def.parent)
                .add<Label>(std::move(def.text), def.px, def.color, def.align);
  // A width of zero or less asks for a size worked out from the text height: px 40 gives 320 by
  // 52. The width alone decides, so a height set without a width is dropped.
  l.size = def.size.x > 0.0f ? def.size : Vec2{def.px * 8.0f, def.px * 1.3f};
  l.glow = def.glow;
  l.order = orderOr(def.order, order::kLabel);
  return l;
}

IconImage& icon(Scene& s, IconDef def) {
  auto& i = node(s, std::move(def.name), def.at, def.parent).add<IconImage>();
  i.icon = def.icon;
  i.color = def.color;
  i.size = {def.px, def.px};
  i.order = orderOr(def.order, order::kLabel);
  return i;
}

Button& button(Scene& s, ButtonDef def) {
  auto& b = node(s, std::move(def.name), def.at, def.parent).add<Button>();
  b.caption = std::move(def.caption);
  b.icon = def.icon;
  b.size = def.size;
  b.accent = def.accent;
  b.captionSize = def.captionSize;
  b.onClick = std::move(def.onClick);
  b.round = def.round;
  b.fill = def.fill;
  b.keys = std::move(def.keys);
  b.back = def.back;
  b.interactable = def.interactable;
  b.order = orderOr(def.order, order::kButton);
  return b;
}

// Acts on press and release instead of on a finished click, so onClick stays unset and the click
// sound is turned off.
Button& holdButton(Scene& s, HoldButtonDef def) {
  auto& b = node(s, std::move(def.name), def.at, def.parent).add<Button>();
  b.icon = def.icon;
  b.size = def.size;
  b.accent = def.accent;
  b.onPress = std::move(def.down);
  b.onRelease = std::move(def.up);
  b.keys = std::move(def.keys);
  b.fill = def.fill;
  b.discSize = def.discSize;
  b.discOffset = def.discOffset;
  b.clickSound = false;
  b.order = orderOr(def.order, order::kButton);
  b.bleed = def.bleed;
  return b;
}

Panel& panel(Scene& s, PanelDef def) {
  auto& p = node(s, std::move(def.name), def.at, def.parent).add<Panel>();
  p.size = def.size;
  p.border = def.border;
  p.fill = def.fill;
  p.radius = def.radius;
  p.borderWidth = def.borderWidth;
  p.order = orderOr(def.order, order::kPanel);
  p.bleed = def.bleed;
  return p;
}

}  // namespace hx::ui
