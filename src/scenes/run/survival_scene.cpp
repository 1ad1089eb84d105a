// Scene 1, the survival run: the run kit's defaults are the survival run.
#include "scenes/run/survival_scene.hpp"

#include "levels/gates.hpp"
#include "scenes/levels/gate_look.hpp"
#include "scenes/run/run_scene.hpp"

namespace hx {

void buildSurvivalScene(Scene& s) {
  RunDefinition d;
  // In about one run of four a portal to the bonus level of world 1 or 2 waits on the orbit.
  d.extra = [](Scene& sc, RunParts& run) {
    const float at = gateDegrees(run.def->heroes.front().start);
    GameObject& gate1 = makeGateObject(sc, 1, at);
    gate1.add<UpLevelGame>();
    GameObject& gate2 = makeGateObject(sc, 2, at);
    gate2.add<UpLevel2Game>();
    auto& gates = sc.create("Gates").add<RandomLevelGame>();
    gates.levelgameRandom = gate1;
    gates.level2gameRandom = gate2;
  };
  buildRunScene(s, d);
}

}  // namespace hx
