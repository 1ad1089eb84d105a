#pragma once
// Results of a won stage, on the stage-won panel: each pays once, when the panel first shows,
// by the stars of the run read from "gs".
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class Prefs;

// What the main-track and dungeon results share: the stars lit, the coins by stars (all of
// the base for three, half for two, a third for one) and the crystal and key bonuses, each
// shown on its mark when its roll reaches the threshold.
class StarPay : public Component {
 public:
  int curentLVL = 0;
  ObjectRef star2, star3;
  Ref<Label> cointext;
  ObjectRef almazOB;
  Ref<Label> almaztext;
  ObjectRef KeyOB;
  Ref<Label> keytext;
  int ran = 0;
  int ranAlmaz = 0;
  int ranKey = 0;

  // Draws the rolls, then pays.
  void onCreate() override;
  // The payment for given rolls (tests set them).
  virtual void pay() = 0;

 protected:
  virtual void roll() = 0;
  void payCoins(Prefs& p, int stars, int base);
  void payBonuses(Prefs& p, int crystalsFrom, int crystals, int keysFrom, int keyCount);
};

// Main-track result: coins with the square of the stage number, a chance of crystals and keys.
class winstar : public StarPay {
 public:
  void pay() override;

 private:
  void roll() override;
};

// Dungeon result: coins with the cube of the stage number, better chances, random amounts.
class winstarDungeon : public StarPay {
 public:
  int ranAlmaz1 = 0;
  int ranKey1 = 0;

  void pay() override;

 private:
  void roll() override;
};

// Boss-stage result: experience, coins, crystals, energy and a higher energy cap by stars.
class controlstar : public Component {
 public:
  int curentLVL = 0;
  int xp = 0;
  Ref<Label> almazText;
  int almaz = 0;
  Ref<Label> coinText;
  int coin = 0;
  Ref<Label> energyText;
  int energy = 0;
  int maxenergy = 0;
  Ref<Label> maxenergyText;
  int coinpres = 0, almazpres = 0, energypres = 0, maxenergypres = 0;
  int star3coin = 0;
  int star3energy = 0;
  int star3MAXenergy = 0;
  int star3almaz = 0;
  int star2coin = 0;
  int star2energy = 0;
  int star1coin = 0;
  int xp3star = 0, xp2star = 0, xp1star = 0;
  int pve = 0;
  int lvlnext = 0;
  int multiplGold = 0;
  int rrand = 0;

  void onCreate() override;
  void pay();
  void tick() override;
};

}  // namespace hx
