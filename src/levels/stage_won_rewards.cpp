/*
 * Pays a won stage by the stars in "gs", into wallet balances and progress keys. StarPay fixes the
 * order, rolls before payment, and lends coin and bonus helpers to its two subclasses; controlstar
 * draws and pays on its own, then shows the paid amounts each tick. Nothing here clears "gs", so
 * calling pay again would pay again.
 */
#include "levels/stage_won_rewards.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

void show(const Ref<Label>& label, int value) {
  if (auto* l = label.get()) l->text = std::to_string(value);
}

// A bonus mark and its amount, paid into `key`.
void bonus(Prefs& p, std::string_view key, int amount, const Ref<Label>& text, const ObjectRef& mark) {
  show(text, amount);
  mark.setActive(true);
  wallet::add(p, key, amount);
}

}  // namespace

void StarPay::onCreate() {
  roll();
  pay();
}

void winstar::roll() {
  Random& r = engine().random();
  ran = r.range(1, 162);
  ranAlmaz = r.range(1, 100);
  ranKey = r.range(1, 100);
}

void StarPay::payCoins(Prefs& p, int stars, int base) {
  // Integer division drops the rest: a base of 500 pays 500, 250 or 166. Callers return early
  // below one star, so the last case means exactly one.
  const int coins = stars >= 3 ? base : stars == 2 ? base / 2 : base / 3;
  if (stars >= 2) star2.setActive(true);
  if (stars >= 3) star3.setActive(true);
  show(cointext, coins);
  wallet::add(p, keys::coin, coins);
}

void StarPay::payBonuses(Prefs& p, int crystalsFrom, int crystals, int keysFrom, int keyCount) {
  // Rolls run from 1 to 99, so a threshold of 91 is met by 9 of the 99 values, and one of 96 by 4.
  if (ranAlmaz >= crystalsFrom) bonus(p, keys::almaz, crystals, almaztext, almazOB);
  if (ranKey >= keysFrom) bonus(p, keys::key, keyCount, keytext, KeyOB);
}

void winstar::pay() {
  Prefs& p = engine().prefs();
  const int gs = p.getInt(keys::gs);
  if (gs < 1) return;
  wallet::add(p, keys::st, 1);
  // Stage 10 with a roll of 50 has a base of 150: 150, 75 or 50 coins.
  payCoins(p, gs, curentLVL * curentLVL + ran);
  if (gs >= 3) payBonuses(p, 91, 3, 91, 2);
  else if (gs == 2) payBonuses(p, 96, 2, 96, 1);
}

void winstarDungeon::roll() {
  Random& r = engine().random();
  ran = r.range(333, 666);
  ranAlmaz = r.range(1, 100);
  ranKey = r.range(1, 100);
  ranKey1 = r.range(1, 5);
  ranAlmaz1 = r.range(3, 30);
}

void winstarDungeon::pay() {
  Prefs& p = engine().prefs();
  const int gs = p.getInt(keys::gs);
  if (gs < 1) return;
  // 33LL makes the whole product 64-bit. From stage 403 on it would exceed an int, so it is capped
  // before the cast below.
  const long long cube = 33LL * curentLVL * curentLVL * curentLVL + ran;
  if (gs >= 3) p.setInt(keys::du1, 3);
  payCoins(p, gs, static_cast<int>(std::min<long long>(cube, std::numeric_limits<int>::max())));
  // Unlike the main track, one star can win bonuses too, with the crystals halved: a draw of 3
  // gives 1, and 29 gives 14.
  if (gs >= 3) payBonuses(p, 71, ranAlmaz1, 71, ranKey1);
  else if (gs == 2) payBonuses(p, 81, ranAlmaz1, 81, ranKey1);
  else payBonuses(p, 91, ranAlmaz1 / 2, 91, ranKey1);
}

void controlstar::onCreate() {
  rrand = engine().random().range(1, 543);
  pay();
}

void controlstar::pay() {
  Prefs& p = engine().prefs();
  xp = p.getInt(keys::xp);
  almaz = wallet::balance(p, keys::almaz);
  coin = wallet::balance(p, keys::coin);
  energy = wallet::energy(p);
  maxenergy = wallet::energyCap(p);
  pve = p.getInt(keys::pve);
  lvlnext = p.getInt(keys::lvlnext);
  const int q = curentLVL * curentLVL;
  xp3star = 6 * q;
  xp2star = 4 * q;
  xp1star = 2 * q;
  // With stage 10, multiplGold 100 and rrand 43, q is 100: three stars pay 243, two pay 121, and
  // one pays (143 + 33) / 3 = 58.
  star3coin = multiplGold + rrand + q;
  star2coin = star3coin / 2;
  star1coin = (multiplGold + rrand + q / 3) / 3;

  // The stars of the finished run, on the scale "gs" uses.
  const int k = p.getInt(keys::gs);
  if (k < 1 || k > 3) return;
  // Replaying an earlier stage never lowers the progress.
  if (curentLVL >= lvlnext) {
    lvlnext = curentLVL;
    p.setInt(keys::lvlnext, lvlnext);
  }
  const std::string best = keys::curentLVL(curentLVL);
  // The best only rises: a two-star replay leaves a stored 3 alone.
  if (p.getInt(best) < k) p.setInt(best, k);
  if (k == 3) {
    xp = wallet::add(p, keys::xp, xp3star);
    almaz = wallet::add(p, keys::almaz, star3almaz);
    coin = wallet::add(p, keys::coin, star3coin);
    maxenergy = wallet::add(p, keys::maxenergy, star3MAXenergy);
    energy = wallet::add(p, keys::energy, star3energy);
    coinpres = star3coin;
    almazpres = star3almaz;
    energypres = star3energy;
    maxenergypres = star3MAXenergy;
  } else if (k == 2) {
    xp = wallet::add(p, keys::xp, xp2star);
    coin = wallet::add(p, keys::coin, star2coin);
    energy = wallet::add(p, keys::energy, star2energy);
    // Crystals and the energy cap are paid for three stars only, so their shown amounts keep the
    // initial 0 here.
    coinpres = star2coin;
    energypres = star2energy;
  } else {
    xp = wallet::add(p, keys::xp, xp1star);
    coin = wallet::add(p, keys::coin, star1coin);
    coinpres = star1coin;
    almazpres = 0;
    energypres = 0;
  }
  pve = wallet::add(p, keys::pve, 1);
}

void controlstar::tick() {
  show(coinText, coinpres);
  show(energyText, energypres);
  show(almazText, almazpres);
  show(maxenergyText, maxenergypres);
}

}  // namespace hx
