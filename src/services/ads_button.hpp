#pragma once
// The plain video button: a video for the player who wants to support the game. It pays
// nothing. The button becomes usable at the first fixed step with a video ready and stays so
// for the rest of the scene; until then the scene's own state of the button shows.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "services/ad_config.hpp"

namespace hx {

class AdsButton : public Component {
 public:
  ObjectRef ads;  // carries the Button to make usable

  void onCreate() override;
  void fixedStep() override;
  void ShowAds();

 private:
  std::string gameId = ads::gameId();
};

}  // namespace hx
