/*
 * Measures stored balances and progress against fixed goals and pays for those met. The fixed step
 * refreshes the labels, opens the button of a met goal, remembers it in reached_ and hides claimed
 * rows. A press goes through claimable(), which asks the store instead of the button, then pays
 * and marks the mission. That mark is stored, while reached_ lasts only as long as the component.
 */
#include "rewards/achievements.hpp"

#include <string>
#include <utility>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// The order is tied to the case numbers of goalMet(): index 5 pays 2000 coins for mission 6, whose
// goal is a lvlnext of 20. Moving an entry gives its reward to another mission.
const std::array<NagradiMisions::Payout, 10> NagradiMisions::kRewards{{
    {keys::coin, 500},
    {keys::almaz, 100},
    {keys::coin, 500},
    {keys::key, 5},
    {keys::key, 10},
    {keys::coin, 2000},
    {keys::coin, 5000},
    {keys::almaz, 3000},
    {keys::key, 15},
    {keys::almaz, 1000},
}};

bool NagradiMisions::goalMet(const Prefs& p, int n) {
  switch (n) {
    case 1: return wallet::balance(p, keys::coin) >= 5000;
    case 2: return wallet::balance(p, keys::almaz) >= 1000;
    case 3: return p.getInt(keys::lvlnext) >= 10;
    case 4: return wallet::balance(p, keys::kubok) >= 100;
    // The stars are only looked at once the dungeon track reached stage 4.
    case 5: return p.getInt(keys::lvlnext1) >= 4 && p.getInt(keys::curentLVL1(4)) >= 3;
    case 6: return p.getInt(keys::lvlnext) >= 20;
    case 7: return wallet::balance(p, keys::coin) >= 50000;
    case 8: return wallet::balance(p, keys::almaz) >= 10000;
    case 9: return wallet::balance(p, keys::kubok) >= 1000;
    case 10: return p.getInt(keys::lvlhero(10)) >= 2;
    default: return false;
  }
}

void NagradiMisions::fixedStep() {
  const Prefs& p = engine().prefs();
  const std::string coins = std::to_string(wallet::balance(p, keys::coin));
  const std::string crystals = std::to_string(wallet::balance(p, keys::almaz));
  const std::string trophies = std::to_string(wallet::balance(p, keys::kubok));
  using Shown = std::pair<const Ref<Label>*, const std::string*>;
  for (const auto& [label, text] : {Shown{&text1, &coins}, Shown{&text7, &coins}, Shown{&text2, &crystals},
                                    Shown{&text8, &crystals}, Shown{&text4, &trophies}, Shown{&text9, &trophies}})
    if (auto* l = label->get()) l->text = *text;
  const std::array<const Ref<Button>*, 10> buttons{&mis1, &mis2, &mis3, &mis4, &mis5,
                                                   &mis6, &mis7, &mis8, &mis9, &mis10};
  const std::array<const ObjectRef*, 10> rows{&go1, &go2, &go3, &go4, &go5, &go6, &go7, &go8, &go9, &go10};
  // Goals only ever open a claim: a balance that drops again keeps it open this visit.
  for (int n = 1; n <= 10; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (!goalMet(p, n)) continue;
    reached_[i] = true;
    if (auto* b = buttons[i]->get()) b->interactable = true;
  }
  for (int n = 1; n <= 10; ++n)
    if (p.getInt(keys::go(n)) >= 2) rows[static_cast<std::size_t>(n - 1)]->setActive(false);
}

bool NagradiMisions::claimable(int n) const {
  if (n < 1 || n > 10) return false;
  const Prefs& p = engine().prefs();
  if (p.getInt(keys::go(n)) >= 2) return false;
  // At 5200 coins a step opens mission 1; spending 1000 leaves 4200, below its goal of 5000, yet
  // the claim still pays. The second test covers a goal met since the last step.
  return reached_[static_cast<std::size_t>(n - 1)] || goalMet(p, n);
}

void NagradiMisions::miss(int n) {
  if (!claimable(n)) return;
  Prefs& p = engine().prefs();
  const Payout& r = kRewards[static_cast<std::size_t>(n - 1)];
  wallet::add(p, r.key, r.amount);
  // Values from 2 up count as claimed, so 3 makes claimable() refuse the next press and lets the
  // following step hide the row.
  p.setInt(keys::go(n), 3);
}

}  // namespace hx
