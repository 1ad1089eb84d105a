/*
 * Builds a notice screen from two text keys and a number: a panel with title, "coming soon" line
 * and note, and a button that loads scene 0.
 */
#include "scenes/placeholder/placeholder_scene.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "ui/neon_background.hpp"
#include "ui/widgets.hpp"

namespace hx {

void buildPlaceholderScene(Scene& s, PlaceholderText title, PlaceholderText note, int number) {
  const PlaceholderTexts t(s, kPlaceholderTexts);
  // One number fills both patterns: with 3, the bonus keys give "BONUS LEVEL 3" and "A bonus level
  // of world 3".
  const std::string n = std::to_string(number);
  s.create("Background").add<NeonBackground>();
  auto& panel = ui::panel(s, {.name = "Panel", .at = {0.0f, 80.0f}, .size = {860.0f, 760.0f}, .border = palette::violet});
  GameObject& root = panel.object();
  ui::label(s, {.name = "Title", .text = t.format(title, {n}), .at = {0.0f, 250.0f}, .px = 80.0f, .color = palette::gold,
                .glow = true, .parent = &root});
  ui::label(s, {.name = "Soon", .text = t[PlaceholderText::Soon], .at = {0.0f, 120.0f}, .px = 56.0f,
                .color = palette::magenta, .parent = &root});
  ui::label(s, {.name = "Note", .text = t.format(note, {n}), .at = {0.0f, 20.0f}, .px = 38.0f, .color = palette::dim,
                .parent = &root});
  // Capturing the scene by reference works because the button belongs to that scene and does not
  // outlive it.
  ui::button(s, {.name = "MenuButton", .caption = t[PlaceholderText::Back], .icon = Icon::Home, .at = {0.0f, -200.0f},
                 .size = {520.0f, 140.0f}, .onClick = [&s] { s.engine().loadScene(0); }, .parent = &root, .back = true});
}

}  // namespace hx
