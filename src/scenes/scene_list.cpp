#include "scenes/scene_list.hpp"

#include <string>

#include "scenes/placeholder_scene.hpp"
#include "scenes/survival_scene.hpp"

namespace hx {

void registerScenes(Engine& engine) {
  engine.addScene("Loading", [](Scene& s) { buildPlaceholderScene(s, "HEXORBIT", "The menus are on their way"); });
  engine.addScene("Survival", buildSurvivalScene);
  engine.addScene("TwoPlayers",
                  [](Scene& s) { buildPlaceholderScene(s, "TWO PLAYERS", "One screen, two heroes"); });
  for (int world = 1; world <= 8; ++world) {
    engine.addScene("Bonus" + std::to_string(world), [world](Scene& s) {
      buildPlaceholderScene(s, "BONUS LEVEL " + std::to_string(world), "A bonus level of world " + std::to_string(world));
    });
  }
  engine.addScene("Menu", [](Scene& s) { buildPlaceholderScene(s, "MENU", "The main menu"); });
  engine.addScene("Menu 1", [](Scene& s) { buildPlaceholderScene(s, "MENU", "The tutorial menu"); });
}

}  // namespace hx
