#pragma once
// Plays a level scene with the autopilot until it ends: won, lost, or out of time.
#include <string>

#include "app/autopilot.hpp"
#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

struct StageOutcome {
  bool won = false;
  bool lost = false;
  int stars = 0;
  int rings = 0;
  double seconds = 0.0;
};

inline StageOutcome autoplayStage(const std::string& scene, std::uint64_t seed, double limitSeconds = 240.0) {
  TestEngine t(seed);
  registerScenes(*t);
  t->persistentScene().create("Autopilot").add<Autopilot>();
  t->openScene(t->sceneIndex(scene));
  StageOutcome out;
  const int index = t->activeScene().index();
  while (t->time().gameTime() < limitSeconds) {
    t.frames(1);
    Scene& s = t->activeScene();
    if (s.index() != index) {  // a bonus level returns to scene 0 when won
      out.won = true;
      break;
    }
    const GameObject* win = s.find("WinPanel");
    const GameObject* over = s.find("GameOverPanel");
    if (win && win->activeSelf()) {
      out.won = true;
      break;
    }
    if (over && over->activeSelf()) {
      out.lost = true;
      break;
    }
  }
  out.stars = t.prefs.getInt(keys::gs);
  out.seconds = t->time().gameTime();
  return out;
}

}  // namespace hx::test
