#pragma once
// An engine on memory with the game's scene list, or with one scene built for a test.
#include <chrono>
#include <functional>
#include <string>

#include "core/date_time_text.hpp"
#include "core/keys.hpp"
#include "engine/store/prefs.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

struct CoreRig {
  TestEngine t;
  Prefs& prefs = t.prefs;

  // Sets "LastSaveTime" to `ago` before the test clock's now.
  void savedAgo(std::chrono::seconds ago) { Utils::SetDateTime(prefs, keys::LastSaveTime, t.clock.utcNow() - ago); }
  // The game's scenes, opened at `index`.
  void launch(int index = kFirstScene) {
    registerScenes(*t);
    t->openScene(index);
  }
  [[nodiscard]] std::string active() { return t->activeScene().name(); }
  [[nodiscard]] int energy() const { return prefs.getInt(keys::energy); }
};

}  // namespace hx::test
