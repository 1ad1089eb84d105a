#pragma once
// Ten one-time achievements: a goal met once opens the claim for the rest of the visit.
#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace hx {

class Button;
class Label;

class NagradiMisions : public Component {
 public:
  // What mission n pays and where (index n - 1).
  struct Payout {
    std::string_view key;
    int amount;
  };
  static const std::array<Payout, 10> kRewards;

  Ref<Button> mis1;
  Ref<Label> text1;
  Ref<Button> mis2;
  Ref<Label> text2;
  Ref<Button> mis3;
  Ref<Button> mis4;
  Ref<Label> text4;
  Ref<Button> mis5, mis6;
  Ref<Button> mis7;
  Ref<Label> text7;
  Ref<Button> mis8;
  Ref<Label> text8;
  Ref<Button> mis9;
  Ref<Label> text9;
  Ref<Button> mis10;
  ObjectRef go1, go2, go3, go4, go5, go6, go7, go8, go9, go10;

  // The claim buttons have their state before the first press of the screen.
  void onStart() override { fixedStep(); }
  void fixedStep() override;
  void miss1() { miss(1); }
  void miss2() { miss(2); }
  void miss3() { miss(3); }
  void miss4() { miss(4); }
  void miss5() { miss(5); }
  void miss6() { miss(6); }
  void miss7() { miss(7); }
  void miss8() { miss(8); }
  void miss9() { miss(9); }
  void miss10() { miss(10); }

  // Whether the goal of mission n (1 to 10) holds in the store now.
  [[nodiscard]] static bool goalMet(const class Prefs& p, int n);
  // Whether a press of claim n pays now: not claimed, and its goal met now or earlier this visit.
  [[nodiscard]] bool claimable(int n) const;

 private:
  void miss(int n);
  std::array<bool, 10> reached_{};
};

}  // namespace hx
