#pragma once
// An engine on memory only: in-memory store, manual clock, no ads, no device, no sound.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx::test {

inline SysTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  using namespace std::chrono;
  return SysTime{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}};
}

// An engine over a test's own store, clock, ads and device, for rigs that bring their own.
inline std::unique_ptr<Engine> engineOver(Prefs& prefs, Clock& clock, AdService& ads, DeviceService& device,
                                          std::uint64_t seed = 1, NotificationService* notifications = nullptr) {
  Platform p;
  p.prefs = &prefs;
  p.clock = &clock;
  p.ads = &ads;
  p.device = &device;
  p.notifications = notifications;
  return std::make_unique<Engine>(p, seed);
}

class ScriptedAds final : public AdService {
 public:
  bool supported = true;
  bool ready = false;
  int initialized = 0;
  int shown = 0;
  std::string lastPlacement;
  std::string gameId;
  [[nodiscard]] bool isSupported() const override { return supported; }
  void initialize(std::string_view id, bool) override {
    ++initialized;
    gameId = std::string(id);
  }
  [[nodiscard]] bool isReady() const override { return ready; }
  void show(std::string_view placement) override {
    ++shown;
    lastPlacement = std::string(placement);
  }
};

struct TestEngine {
  Prefs prefs;
  ManualClock clock{at(2026, 12, 23, 10)};
  ScriptedAds ads;
  NullDevice device;
  std::unique_ptr<Engine> engine;

  explicit TestEngine(std::uint64_t seed = 1) : engine(engineOver(prefs, clock, ads, device, seed)) {}
  Engine& operator*() { return *engine; }
  Engine* operator->() { return engine.get(); }

  // Registers a scene built by `build` and opens it at once.
  Scene& open(std::function<void(Scene&)> build, std::string name = "Test") {
    engine->addScene(std::move(name), std::move(build));
    engine->openScene(engine->sceneCount() - 1);
    return engine->activeScene();
  }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  // Runs frames until `seconds` of game time have passed (at the current time scale).
  void seconds(double s, float dt = 1.0f / 60.0f) {
    const double end = engine->time().gameTime() + s;
    while (engine->time().gameTime() + 1e-6 < end) engine->frame(dt);
  }
};

}  // namespace hx::test
