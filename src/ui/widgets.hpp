#pragma once
// Builds widgets from their definitions (ui/defs.hpp) onto new scene objects.
#include "engine/core/scene.hpp"
#include "ui/defs.hpp"

namespace hx::ui {

// An empty object at `at`, for grouping (hiding a group hides its widgets).
GameObject& node(Scene& s, std::string name, Vec2 at, GameObject* parent = nullptr);

Label& label(Scene& s, LabelDef def);
IconImage& icon(Scene& s, IconDef def);
Button& button(Scene& s, ButtonDef def);
Button& holdButton(Scene& s, HoldButtonDef def);
Panel& panel(Scene& s, PanelDef def);

}  // namespace hx::ui
