/*
 * Positional forms of the widget builders. Each one packs its arguments into the matching
 * definition struct and calls the overload of the same name that takes that struct, which does the
 * building. Struct fields with no matching parameter keep their own defaults.
 */
#include "scenes/ui_kit.hpp"

namespace hx::ui {

// Naming PanelDef in the call picks the struct overload, so this does not call itself.
Panel& panel(Scene& s, std::string name, Vec2 at, Vec2 size, GameObject* parent, Color border) {
  return panel(s, PanelDef{.name = std::move(name), .at = at, .size = size, .border = border, .parent = parent});
}

// The size is handed on even when the caller left it at {0, 0}, so it replaces any default
// LabelDef has.
Label& label(Scene& s, std::string name, std::string text, Vec2 at, float px, Color c, GameObject* parent,
             Align align, Vec2 size) {
  return label(s, LabelDef{.name = std::move(name),
                            .text = std::move(text),
                            .at = at,
                            .px = px,
                            .color = c,
                            .align = align,
                            .size = size,
                            .parent = parent});
}

Button& button(Scene& s, std::string name, std::string caption, Icon icon, Vec2 at, Vec2 size,
               std::function<void()> onClick, GameObject* parent, Color accent) {
  return button(s, ButtonDef{.name = std::move(name),
                              .caption = std::move(caption),
                              .icon = icon,
                              .at = at,
                              .size = size,
                              .accent = accent,
                              .onClick = std::move(onClick),
                              .parent = parent});
}

// There is no onClick here: press and release travel as two separate callbacks, both moved into
// the definition.
Button& holdButton(Scene& s, std::string name, Icon icon, Vec2 at, Vec2 size, std::function<void()> down,
                   std::function<void()> up, GameObject* parent, Color accent) {
  return holdButton(s, HoldButtonDef{.name = std::move(name),
                                      .icon = icon,
                                      .at = at,
                                      .size = size,
                                      .accent = accent,
                                      .down = std::move(down),
                                      .up = std::move(up),
                                      .parent = parent});
}

}  // namespace hx::ui
