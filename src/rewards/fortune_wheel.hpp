#pragma once
// The fortune wheel: a free spin each timer period, ad spins from an allowance of 8, and the
// spin itself, which turns the wheel in 22.5-degree steps until it rests on one of 8 sectors.
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Button;
class Label;

class ruletkafortun : public Component {
 public:
  static constexpr int kAdAllowance = 8;
  static constexpr float kStep = 22.5f;

  float msToWait = 5000;
  Ref<Label> Timertext;
  Ref<Label> xtext;
  Ref<Label> xads;
  int xxx = 0;
  int spin = 0;
  Ref<Label> spintext;
  ObjectRef buton;
  ObjectRef ads;
  int adsnr = 0;
  Ref<Button> TimerButton;
  // When a spin comes to rest, with the sector it paid.
  std::function<void(int sector)> onLanded;
  // After every step of a spin, for whatever is drawn around the wheel.
  std::function<void()> onTurned;

  void onCreate() override;
  // The spin and ad buttons have their state before the first press of the screen.
  void onStart() override { fixedStep(); }
  void fixedStep() override;
  void klicktimer();
  void klick();
  void klickads();

  [[nodiscard]] bool spinning() const noexcept { return spinning_; }
  [[nodiscard]] int landingAngle() const noexcept { return watWeWin; }
  [[nodiscard]] int turnsOfLastSpin() const noexcept { return numberOfTurns; }
  [[nodiscard]] float secondsLeft() const;
  [[nodiscard]] std::uint64_t timerStart() const noexcept { return lastOpen1; }

 private:
  [[nodiscard]] bool isReady() const;
  Routine TurnTheWheel();
  void turnStep();
  [[nodiscard]] float zAngle() const;
  void repairStored();

  Ref<Label> Timer;
  std::uint64_t lastOpen1 = 0;
  int numberOfTurns = 0;
  int watWeWin = 0;
  float speed = 0.001f;
  bool canWeTurn = false;
  bool spinning_ = false;
};

}  // namespace hx
