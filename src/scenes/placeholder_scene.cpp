/*
 * Builds a notice screen from a ready title and note, with a button that loads scene 0.
 */
#include "scenes/placeholder_scene.hpp"

#include "engine/core/engine.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {

void buildPlaceholderScene(Scene& s, std::string title, std::string note) {
  s.create("Background").add<NeonBackground>();
  auto& panel = ui::panel(s, "Panel", {0.0f, 80.0f}, {860.0f, 760.0f}, nullptr, palette::violet);
  GameObject& root = panel.object();
  // Title and note are taken by value and moved into their labels, so neither may be read again
  // below its line.
  ui::label(s, "Title", std::move(title), {0.0f, 250.0f}, 80.0f, palette::gold, &root).glow = true;
  ui::label(s, "Soon", "COMING SOON", {0.0f, 120.0f}, 56.0f, palette::magenta, &root);
  ui::label(s, "Note", std::move(note), {0.0f, 20.0f}, 38.0f, palette::dim, &root);
  ui::button(s, "MenuButton", "BACK", Icon::Home, {0.0f, -200.0f}, {520.0f, 140.0f},
             [&s] { s.engine().loadScene(0); }, &root);
}

}  // namespace hx
