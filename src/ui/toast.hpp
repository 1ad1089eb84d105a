#pragma once
// A short note that fades in and out ("coming soon"). Draws no panel, so it never blocks a tap.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Toast : public Component {
 public:
  Ref<FillImage> back;
  Ref<Label> text;
  float visibleFor = 1.8f;

  void show(std::string message);
  void onCreate() override { apply(); }
  void tick() override;

 private:
  void apply();
  float age_ = 1e9f;
};

namespace ui {
// A hidden toast at `at`; call show() on it.
Toast& toast(Scene& s, const std::string& name, Vec2 at, GameObject* parent = nullptr);
}

}  // namespace hx
