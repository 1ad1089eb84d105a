#include "levels/stage_won_rewards.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "levels/credit.hpp"

namespace hx {
namespace {

void show(const Ref<Label>& label, int value) {
  if (auto* l = label.get()) l->text = std::to_string(value);
}

// A bonus mark and its amount, paid into `key`.
void bonus(Prefs& p, std::string_view key, int amount, const Ref<Label>& text, const ObjectRef& mark) {
  show(text, amount);
  mark.setActive(true);
  creditTo(p, key, amount);
}

}  // namespace

void winstar::onCreate() {
  Random& r = engine().random();
  ran = r.range(1, 162);
  ranAlmaz = r.range(1, 100);
  ranKey = r.range(1, 100);
  pay();
}

void winstar::pay() {
  Prefs& p = engine().prefs();
  const int gs = p.getInt(keys::gs);
  const int base = curentLVL * curentLVL + ran;
  if (gs >= 3) {
    creditTo(p, keys::st, 1);
    star2.setActive(true);
    star3.setActive(true);
    show(cointext, base);
    creditTo(p, keys::coin, base);
    if (ranAlmaz >= 91) bonus(p, keys::almaz, 3, almaztext, almazOB);
    if (ranKey >= 91) bonus(p, keys::key, 2, keytext, KeyOB);
  } else if (gs == 2) {
    creditTo(p, keys::st, 1);
    star2.setActive(true);
    show(cointext, base / 2);
    creditTo(p, keys::coin, base / 2);
    if (ranAlmaz >= 96) bonus(p, keys::almaz, 2, almaztext, almazOB);
    if (ranKey >= 96) bonus(p, keys::key, 1, keytext, KeyOB);
  } else if (gs == 1) {
    creditTo(p, keys::st, 1);
    show(cointext, base / 3);
    creditTo(p, keys::coin, base / 3);
  }
}

void winstarDungeon::onCreate() {
  Random& r = engine().random();
  ran = r.range(333, 666);
  ranAlmaz = r.range(1, 100);
  ranKey = r.range(1, 100);
  ranKey1 = r.range(1, 5);
  ranAlmaz1 = r.range(3, 30);
  pay();
}

void winstarDungeon::pay() {
  Prefs& p = engine().prefs();
  const int gs = p.getInt(keys::gs);
  const long long cube = 33LL * curentLVL * curentLVL * curentLVL + ran;
  const int base = static_cast<int>(std::min<long long>(cube, std::numeric_limits<int>::max()));
  if (gs >= 3) {
    p.setInt(keys::du1, 3);
    star2.setActive(true);
    star3.setActive(true);
    show(cointext, base);
    creditTo(p, keys::coin, base);
    if (ranAlmaz >= 71) bonus(p, keys::almaz, ranAlmaz1, almaztext, almazOB);
    if (ranKey >= 71) bonus(p, keys::key, ranKey1, keytext, KeyOB);
  } else if (gs == 2) {
    star2.setActive(true);
    show(cointext, base / 2);
    creditTo(p, keys::coin, base / 2);
    if (ranAlmaz >= 81) bonus(p, keys::almaz, ranAlmaz1, almaztext, almazOB);
    if (ranKey >= 81) bonus(p, keys::key, ranKey1, keytext, KeyOB);
  } else if (gs == 1) {
    show(cointext, base / 3);
    creditTo(p, keys::coin, base / 3);
    if (ranAlmaz >= 91) bonus(p, keys::almaz, ranAlmaz1 / 2, almaztext, almazOB);
    if (ranKey >= 91) bonus(p, keys::key, ranKey1, keytext, KeyOB);
  }
}

void controlstar::onCreate() {
  rrand = engine().random().range(1, 543);
  pay();
}

void controlstar::pay() {
  Prefs& p = engine().prefs();
  xp = p.getInt(keys::xp);
  almaz = p.getInt(keys::almaz);
  coin = p.getInt(keys::coin);
  energy = p.getInt(keys::energy);
  maxenergy = p.getInt(keys::maxenergy);
  pve = p.getInt(keys::pve);
  lvlnext = p.getInt(keys::lvlnext);
  const int q = curentLVL * curentLVL;
  xp3star = 6 * q;
  xp2star = 4 * q;
  xp1star = 2 * q;
  star3coin = multiplGold + rrand + q;
  star2coin = star3coin / 2;
  star1coin = (multiplGold + rrand + q / 3) / 3;

  // The stars of the finished run, on the scale "gs" uses.
  const int k = p.getInt(keys::gs);
  if (k < 1 || k > 3) return;
  if (curentLVL >= lvlnext) {
    lvlnext = curentLVL;
    p.setInt(keys::lvlnext, lvlnext);
  }
  const std::string best = keys::curentLVL(curentLVL);
  if (p.getInt(best) < k) p.setInt(best, k);
  if (k == 3) {
    xp = creditTo(p, keys::xp, xp3star);
    almaz = creditTo(p, keys::almaz, star3almaz);
    coin = creditTo(p, keys::coin, star3coin);
    maxenergy = creditTo(p, keys::maxenergy, star3MAXenergy);
    energy = creditTo(p, keys::energy, star3energy);
    coinpres = star3coin;
    almazpres = star3almaz;
    energypres = star3energy;
    maxenergypres = star3MAXenergy;
  } else if (k == 2) {
    xp = creditTo(p, keys::xp, xp2star);
    coin = creditTo(p, keys::coin, star2coin);
    energy = creditTo(p, keys::energy, star2energy);
    coinpres = star2coin;
    energypres = star2energy;
  } else {
    xp = creditTo(p, keys::xp, xp1star);
    coin = creditTo(p, keys::coin, star1coin);
    coinpres = star1coin;
    almazpres = 0;
    energypres = 0;
  }
  pve = creditTo(p, keys::pve, 1);
}

void controlstar::tick() {
  show(coinText, coinpres);
  show(energyText, energypres);
  show(almazText, almazpres);
  show(maxenergyText, maxenergypres);
}

}  // namespace hx
