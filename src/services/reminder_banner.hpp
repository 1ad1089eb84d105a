#pragma once
// The in-game face of a reminder: a banner across the top for a few seconds, one reminder at
// a time, for when no system notifier answered or the reminder fell due while the game was
// closed. Draws no panel, so it never takes a tap. One per engine, in the kept scene.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class ReminderBanner : public Component {
 public:
  static constexpr float kVisibleSeconds = 4.0f;

  // Creates the banner unless the kept scene already has one.
  static void ensure(Engine& engine);

  void onCreate() override;
  void tick() override;

 private:
  void show(const LocalNotification& n);
  void apply();

  Ref<FillImage> back_;
  Ref<FillImage> edge_;
  Ref<Label> title_;
  Ref<Label> text_;
  float age_ = 1e9f;
};

}  // namespace hx
