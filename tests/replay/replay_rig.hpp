#pragma once
// A run recorded the way the game records it: the game's scenes on an in-memory store, the
// autopilot and scripted presses steering, a recorder keeping what finishes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.hpp"
#include "app/input_script.hpp"
#include "replay/recorder.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

struct RecordingRig {
  TestEngine t;
  std::vector<replay::Recording> kept;
  std::unique_ptr<replay::Recorder> recorder;
  std::optional<InputScript> script;
  long long frame = 0;

  explicit RecordingRig(std::uint64_t seed = 1) : t(seed) {
    registerScenes(*t);
    recorder = std::make_unique<replay::Recorder>(*t, [this](replay::Recording&& r) { kept.push_back(std::move(r)); });
    t->onInput = [this] {
      if (script) script->apply(*t, frame);
    };
  }
  void pilot(bool on) {
    if (on) t->persistentScene().create("Autopilot").add<Autopilot>();
    else if (GameObject* p = t->persistentScene().find("Autopilot")) p->destroy();
  }
  void presses(const std::string& text) {
    std::string error;
    script = InputScript::parse(text, error);
  }
  void open(const std::string& scene) {
    frame = 0;
    t->openScene(t->sceneIndex(scene));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      t->frame(1.0f / 60.0f);
    }
  }
  // Leaves the run for the menu, which hands its recording over.
  replay::Recording leave() {
    t->loadScene("Menu");
    t->frame(1.0f / 60.0f);
    EXPECT_FALSE(kept.empty()) << "no recording was kept";
    return kept.empty() ? replay::Recording{} : kept.back();
  }
};

}  // namespace hx::test
