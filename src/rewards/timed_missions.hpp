#pragma once
// Five missions counted since the last refresh; a refresh opens after a fixed period.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "services/ad_config.hpp"

namespace hx {

class Button;
class Label;

class VremenieMisions : public Component {
 public:
  std::string gameId = ads::gameId();
  float msToWait = 5000;
  Ref<Label> Timertext;
  Ref<Button> RewardButton;
  Ref<Button> mis1;
  Ref<Label> text1;
  Ref<Button> mis2;
  Ref<Button> misAds;
  Ref<Label> text2;
  Ref<Button> mis3;
  Ref<Label> text3;
  Ref<Button> mis4, mis5;
  ObjectRef go1, go2, go3, go4, go5;
  // After each refresh (reminders hook on here).
  std::function<void()> onRefreshed;

  void onCreate() override;
  // The claim buttons have their state before the first press of the screen.
  void onStart() override { fixedStep(); }
  void fixedStep() override;
  void ads();
  void miss1() { miss(1); }
  void miss2() { miss(2); }
  void miss3() { miss(3); }
  void miss4() { miss(4); }
  void miss5() { miss(5); }
  void refreshAll();

  [[nodiscard]] bool isReady() const;
  [[nodiscard]] float secondsLeft() const;
  [[nodiscard]] std::uint64_t periodStart() const noexcept { return lastOpen; }
  // Whether mission n's claim is usable with the counters in the store.
  [[nodiscard]] static bool goalMet(const class Prefs& p, int n);
  // Whether a press of claim n pays now: its goal met and not claimed since the last refresh.
  [[nodiscard]] bool claimable(int n) const;

 private:
  void miss(int n);
  std::uint64_t lastOpen = 0;
};

}  // namespace hx
