#pragma once
// Older positional shorthands, kept while callers move to the kit (ui/widgets.hpp, ui/modal.hpp,
// ui/pieces.hpp). New builders use the named-field structs of ui/defs.hpp.
#include <functional>
#include <string>

#include "engine/core/scene.hpp"
#include "content/icon.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/palette.hpp"
#include "ui/widgets.hpp"

namespace hx::ui {

Panel& panel(Scene& s, std::string name, Vec2 at, Vec2 size, GameObject* parent = nullptr,
             Color border = palette::cyan);
Label& label(Scene& s, std::string name, std::string text, Vec2 at, float px, Color c = palette::white,
             GameObject* parent = nullptr, Align align = Align::Center, Vec2 size = {0.0f, 0.0f});
Button& button(Scene& s, std::string name, std::string caption, Icon icon, Vec2 at, Vec2 size,
               std::function<void()> onClick, GameObject* parent = nullptr, Color accent = palette::cyan);
// A button that is held: `down` on press, `up` on release.
Button& holdButton(Scene& s, std::string name, Icon icon, Vec2 at, Vec2 size, std::function<void()> down,
                   std::function<void()> up, GameObject* parent = nullptr, Color accent = palette::cyan);

}  // namespace hx::ui
