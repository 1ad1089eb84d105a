#pragma once
// The seven-day calendar: one day after another, each after a fixed wait, no deadline.
#include <array>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Button;
class Label;

class Rewardx2 : public Component {
 public:
  float msToWait = 5000;
  Ref<Label> Timertext;
  Ref<Button> RewardButton;
  Ref<Button> RewardButton2;
  Ref<Button> RewardButton3;
  Ref<Button> RewardButton4;
  Ref<Button> RewardButton5;
  Ref<Button> RewardButton6;
  Ref<Button> RewardButton7;
  std::uint64_t lastOpen = 0;
  ObjectRef ok1, ok2, ok3, ok4, ok5, ok6;
  ObjectRef fok1, fok2, fok3, fok4, fok5, fok6, fok7;
  int day = 0;

  void onStart() override;
  void fixedStep() override;
  void Click() { claim(1); }
  void Clickday2() { claim(2); }
  void Clickday3() { claim(3); }
  void Clickday4() { claim(4); }
  void Clickday5() { claim(5); }
  void Clickday6() { claim(6); }
  void Clickday7() { claim(7); }
  [[nodiscard]] bool isReady() const;
  // Whether a press of day d's button claims now: the wait is over and d is the day to claim.
  [[nodiscard]] bool claimable(int d) const;
  // Seconds left of the wait; negative once it is over.
  [[nodiscard]] float remaining() const;

 private:
  void claim(int d);
  void readDay();
  void showDays();
  [[nodiscard]] std::array<Button*, 7> buttons() const;
  [[nodiscard]] std::array<const ObjectRef*, 6> ticks() const;
  [[nodiscard]] std::array<const ObjectRef*, 7> highlights() const;
  void setAllInteractable(bool on) const;
};

}  // namespace hx
