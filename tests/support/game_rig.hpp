#pragma once
// The game's scenes on an in-memory engine, pressed through the input layer as a player presses:
// fingers, the mouse, and the confirm key on the focused button.
#include <SDL_keycode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/contacts/collider.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

// Videos as a real service plays them: once shown, the next is ready a second of real time later.
class VideoAds final : public AdService {
 public:
  int shown = 0;
  [[nodiscard]] bool isSupported() const override { return true; }
  void initialize(std::string_view, bool) override {}
  [[nodiscard]] bool isReady() const override { return busy_ <= 0.0f; }
  void show(std::string_view) override {
    ++shown;
    busy_ = 1.0f;
  }
  void update(float realSeconds) override { busy_ -= realSeconds; }

 private:
  float busy_ = 0.0f;
};

struct GameRig {
  Prefs prefs;
  ManualClock clock{at(2026, 12, 23, 10)};
  VideoAds ads;
  NullDevice device;
  std::unique_ptr<Engine> engine;

  GameRig() : engine(engineOver(prefs, clock, ads, device)) { registerScenes(*engine); }

  void open(std::string_view scene) { engine->openScene(engine->sceneIndex(scene)); }
  [[nodiscard]] Scene& scene() const { return engine->activeScene(); }
  [[nodiscard]] Button* button(std::string_view name) const {
    GameObject* o = scene().find(name);
    return o ? o->get<Button>() : nullptr;
  }
  // A frame without time passes runs no fixed step.
  void frame(float dt = 0.0f) { engine->frame(dt); }
  void seconds(double s) {
    const double end = engine->time().gameTime() + s;
    while (engine->time().gameTime() + 1e-6 < end) engine->frame(1.0f / 60.0f);
  }
  // A finger's tap on the named button, then a frame.
  void tap(std::string_view name) {
    if (Button* b = button(name)) {
      engine->input().pointerDown(99, rectOf(*b).center);
      engine->input().pointerUp(99);
    }
    frame(1.0f / 60.0f);
  }

  // Two fingers and two mouse clicks on `target` within one frame, the scene's first frame
  // when nothing ran before it. Nothing is queued once the button's object is gone.
  void pressFourTimes(const ObjectRef& target) {
    Button* b = target.get<Button>();
    if (!b) return;
    const Vec2 at = rectOf(*b).center;
    Input& in = engine->input();
    in.pointerDown(1, at);
    in.pointerDown(2, at);
    in.pointerDown(Input::kMouse, at);
    in.pointerUp(Input::kMouse);
    in.pointerDown(Input::kMouse, at);
    in.pointerUp(Input::kMouse);
    in.pointerUp(1);
    in.pointerUp(2);
  }

  // Moves the keyboard focus to `target` with Tab, a frame without time for each key.
  bool focus(const ObjectRef& target) {
    for (int i = 0; i < 80; ++i) {
      Button* b = target.get<Button>();
      if (!b) return false;
      if (b->focused) return true;
      engine->input().keyDown(SDLK_TAB);
      engine->input().keyUp(SDLK_TAB);
      frame();
    }
    return false;
  }
  // The confirm key pressed twice within one frame, on the focused button.
  void confirmTwice() {
    Input& in = engine->input();
    for (int i = 0; i < 2; ++i) {
      in.keyDown(SDLK_RETURN);
      in.keyUp(SDLK_RETURN);
    }
  }

  // A wall at `hero`, met by the next fixed step; the run there is lost a second later.
  void wallAt(std::string_view hero) {
    GameObject& wall = scene().create("TestWall");
    wall.setTag("Dead");
    wall.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.05f});
    wall.localPosition = scene().find(hero)->worldPosition();
    const ObjectRef ref = wall;
    for (int i = 0; i < 3; ++i) frame(1.0f / 60.0f);
    ref.destroy();
    frame(1.0f / 60.0f);
  }
};

}  // namespace hx::test
