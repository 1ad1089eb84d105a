#pragma once
// Says whether a rewarded video is ready, next to the buttons that show one.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class VideoHint : public Component {
 public:
  Ref<Label> text;
  // The two texts, from the screen's text table.
  std::string ready;
  std::string waiting;
  Color readyColor = Color::rgb(0xB8FF3A);
  Color waitingColor = Color::rgb(0x8C86B8);

  void onCreate() override { tick(); }
  void tick() override;
};

}  // namespace hx
