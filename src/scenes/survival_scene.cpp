// Scene 1, the survival run: the run kit's defaults are the survival run.
#include "scenes/survival_scene.hpp"

#include "scenes/run_scene.hpp"

namespace hx {

void buildSurvivalScene(Scene& s) {
  buildRunScene(s, RunDefinition{});
}

}  // namespace hx
