#include "scenes/ui_kit.hpp"

namespace hx::ui {

GameObject& node(Scene& s, std::string name, Vec2 at, GameObject* parent) {
  GameObject& o = s.create(std::move(name), parent);
  o.localPosition = at;
  return o;
}

Panel& panel(Scene& s, std::string name, Vec2 at, Vec2 size, GameObject* parent, Color border) {
  auto& p = node(s, std::move(name), at, parent).add<Panel>();
  p.size = size;
  p.border = border;
  p.order = 50;
  return p;
}

Label& label(Scene& s, std::string name, std::string text, Vec2 at, float px, Color c, GameObject* parent,
             Align align, Vec2 size) {
  auto& l = node(s, std::move(name), at, parent).add<Label>(std::move(text), px, c, align);
  l.size = size.x > 0.0f ? size : Vec2{px * 8.0f, px * 1.3f};
  l.order = 60;
  return l;
}

Button& button(Scene& s, std::string name, std::string caption, Icon icon, Vec2 at, Vec2 size,
               std::function<void()> onClick, GameObject* parent, Color accent) {
  auto& b = node(s, std::move(name), at, parent).add<Button>();
  b.caption = std::move(caption);
  b.icon = icon;
  b.size = size;
  b.accent = accent;
  b.onClick = std::move(onClick);
  b.order = 70;
  return b;
}

Button& holdButton(Scene& s, std::string name, Icon icon, Vec2 at, Vec2 size, std::function<void()> down,
                   std::function<void()> up, GameObject* parent, Color accent) {
  auto& b = node(s, std::move(name), at, parent).add<Button>();
  b.icon = icon;
  b.size = size;
  b.accent = accent;
  b.onPress = std::move(down);
  b.onRelease = std::move(up);
  b.clickSound = false;
  b.order = 70;
  return b;
}

}  // namespace hx::ui
