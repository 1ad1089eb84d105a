#pragma once
// The menu's "Daily Challenge" entry: how long today's challenge lasts (to midnight UTC), and
// once played, its best and the days played in a row.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {
class Label;
}

namespace hx::replay {

class DailyEntry : public Component {
 public:
  Ref<Label> status;
  std::string openPattern;    // "{} LEFT": the time to midnight UTC
  std::string playedPattern;  // "BEST {} · {} DAYS · {}": best, days in a row, time to the next
  void tick() override;

 private:
  long long shown_ = -1;
};

}  // namespace hx::replay
