#pragma once
// An in-memory engine with named empty scenes to land on, and a scene of loose objects to
// put the level components on.
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

struct LevelsRig {
  TestEngine t;

  explicit LevelsRig(std::uint64_t seed = 1) : t(seed) {
    // Indexes 0 to 10 as the game has them, then the names the stages leave by.
    for (int i = 0; i <= 10; ++i) t->addScene("Scene" + std::to_string(i), [](Scene&) {});
    for (const char* name : {"Menu", "Level 3", "Level 4"}) t->addScene(name, [](Scene&) {});
  }
  // Opens a scene built by `build`.
  Scene& open(std::function<void(Scene&)> build) { return t.open(std::move(build), "Under test"); }
  Scene& scene() { return t->activeScene(); }
  Prefs& prefs() { return t.prefs; }
  // The scene the frame lands on.
  std::string landed() {
    t.frames(1);
    return scene().name();
  }
  GameObject& hidden(Scene& s, const char* name) {
    GameObject& o = s.create(name);
    o.setActive(false);
    return o;
  }
};

}  // namespace hx::test
