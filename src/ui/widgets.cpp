#include "ui/widgets.hpp"

#include "ui/order.hpp"

namespace hx::ui {
namespace {

int orderOr(int order, int band) { return order == kAuto ? band : order; }

}  // namespace

GameObject& node(Scene& s, std::string name, Vec2 at, GameObject* parent) {
  GameObject& o = s.create(std::move(name), parent);
  o.localPosition = at;
  return o;
}

Label& label(Scene& s, LabelSpec spec) {
  auto& l = node(s, std::move(spec.name), spec.at, spec.parent)
                .add<Label>(std::move(spec.text), spec.px, spec.color, spec.align);
  l.size = spec.size.x > 0.0f ? spec.size : Vec2{spec.px * 8.0f, spec.px * 1.3f};
  l.glow = spec.glow;
  l.order = orderOr(spec.order, order::kLabel);
  return l;
}

Button& button(Scene& s, ButtonSpec spec) {
  auto& b = node(s, std::move(spec.name), spec.at, spec.parent).add<Button>();
  b.caption = std::move(spec.caption);
  b.icon = spec.icon;
  b.size = spec.size;
  b.accent = spec.accent;
  b.captionSize = spec.captionSize;
  b.onClick = std::move(spec.onClick);
  b.round = spec.round;
  b.fill = spec.fill;
  b.keys = std::move(spec.keys);
  b.back = spec.back;
  b.interactable = spec.interactable;
  b.order = orderOr(spec.order, order::kButton);
  return b;
}

Button& holdButton(Scene& s, HoldButtonSpec spec) {
  auto& b = node(s, std::move(spec.name), spec.at, spec.parent).add<Button>();
  b.icon = spec.icon;
  b.size = spec.size;
  b.accent = spec.accent;
  b.onPress = std::move(spec.down);
  b.onRelease = std::move(spec.up);
  b.keys = std::move(spec.keys);
  b.fill = spec.fill;
  b.discSize = spec.discSize;
  b.discOffset = spec.discOffset;
  b.clickSound = false;
  b.order = orderOr(spec.order, order::kButton);
  b.bleed = spec.bleed;
  return b;
}

Panel& panel(Scene& s, PanelSpec spec) {
  auto& p = node(s, std::move(spec.name), spec.at, spec.parent).add<Panel>();
  p.size = spec.size;
  p.border = spec.border;
  p.fill = spec.fill;
  p.radius = spec.radius;
  p.borderWidth = spec.borderWidth;
  p.order = orderOr(spec.order, order::kPanel);
  p.bleed = spec.bleed;
  return p;
}

}  // namespace hx::ui
