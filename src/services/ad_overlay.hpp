#pragma once
// While the advertising service plays a video that the game draws, covers the whole screen
// with it (the cover swallows touches) until the player closes it. One per engine, in the
// kept scene.
#include <array>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/services.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/texts.hpp"

namespace hx {

class AdOverlay : public Component {
 public:
  // Creates the overlay unless the kept scene already has one.
  static void ensure(Engine& engine);

  // The video about to show pays nothing (the support button's): the overlay says so, and
  // thanks the player instead of announcing a reward. Holds until that video is closed.
  void showingWithoutReward() noexcept { rewardless_ = true; }

  void onCreate() override;
  void tick() override;

 private:
  void animate(const VideoProgress& video);
  // In the stored language, picked again whenever it changed since the last video.
  void applyTexts();

  ObjectRef screen_;
  ObjectRef closeButton_;
  ObjectRef countdown_;
  ObjectRef endCard_;
  Ref<FillImage> progress_;
  Ref<FillImage> ring_;
  Ref<Label> seconds_;
  Ref<Label> title_;
  Ref<Label> tagline_;
  Ref<Label> freeBadge_;
  Ref<Panel> tagBack_;
  Ref<Label> tag_;
  Ref<Label> kind_;
  Ref<Label> granted_;
  Ref<Label> back_;
  std::optional<ui::Lang> lang_;
  bool rewardless_ = false;
  bool textsRewardless_ = false;
  Ref<Sprite> sun_;
  std::array<ObjectRef, 3> planets_;
};

}  // namespace hx
