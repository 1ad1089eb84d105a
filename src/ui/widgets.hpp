#pragma once
// Builds widgets from their specs (ui/spec.hpp) onto new scene objects.
#include "engine/core/scene.hpp"
#include "ui/spec.hpp"

namespace hx::ui {

// An empty object at `at`, for grouping (hiding a group hides its widgets).
GameObject& node(Scene& s, std::string name, Vec2 at, GameObject* parent = nullptr);

Label& label(Scene& s, LabelSpec spec);
Button& button(Scene& s, ButtonSpec spec);
Button& holdButton(Scene& s, HoldButtonSpec spec);
Panel& panel(Scene& s, PanelSpec spec);

}  // namespace hx::ui
