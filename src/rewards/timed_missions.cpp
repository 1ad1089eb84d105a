/*
 * Runs five missions whose counters and claim markers live in the store, under one shared refresh
 * period. Each fixed step copies the store into labels, buttons and rows, so claims and refreshes
 * change the store and the rows follow on a later step. A claim pays once and sets its marker; a
 * refresh, possible once the period is over, clears markers and counters together.
 */
#include "rewards/timed_missions.hpp"

#include <array>
#include <string_view>

#include "core/countdown_text.hpp"
#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/timed_wait.hpp"
#include "services/rewarded.hpp"

namespace hx {
namespace {

struct Payout {
  std::string_view key;
  int amount;
};
// Indexed by mission number minus one, so the order must match the cases of goalMet.
constexpr std::array<Payout, 5> kRewards{{
    {keys::maxenergy, 5},
    {keys::almaz, 30},
    {keys::coin, 300},
    {keys::coin, 300},
    {keys::key, 2},
}};

}  // namespace

// The comparisons are strict: mission 1 needs 10, missions 2 and 3 need 5. Any number outside 1 to
// 5 is never met, which also keeps miss() inside the payout table.
bool VremenieMisions::goalMet(const Prefs& p, int n) {
  switch (n) {
    case 1: return p.getInt(keys::kubok1) > 9;
    case 2: return p.getInt(keys::adsX) > 4;
    case 3: return p.getInt(keys::st) > 4;
    case 4: return p.getInt(keys::du1) > 0;
    case 5: return p.getInt(keys::sk1) > 0;
    default: return false;
  }
}

float VremenieMisions::secondsLeft() const {
  return wait::secondsLeft(lastOpen, engine().clock().localTicks(), msToWait);
}

// With a wait of 5000 ms, 7000 ms elapsed gives -2 and is ready; exactly 5000 gives 0 and is not.
bool VremenieMisions::isReady() const { return secondsLeft() < 0.0f; }

void VremenieMisions::onCreate() {
  ads::initialiseIfSupported(engine(), gameId);
  Prefs& p = engine().prefs();
  const std::uint64_t now = engine().clock().localTicks();
  if (const auto start = wait::storedStart(p, keys::lastOpen1, now)) {
    lastOpen = *start;
  } else {
    // First start: the period begins now.
    lastOpen = now;
    wait::restart(p, keys::lastOpen1, now);
  }
  if (!isReady())
    if (auto* b = RewardButton.get()) b->interactable = false;
}

void VremenieMisions::fixedStep() {
  const Prefs& p = engine().prefs();
  if (auto* l = text1.get()) l->text = std::to_string(p.getInt(keys::kubok1));
  if (auto* l = text2.get()) l->text = std::to_string(p.getInt(keys::adsX));
  if (auto* l = text3.get()) l->text = std::to_string(p.getInt(keys::st));
  const std::array<const Ref<Button>*, 5> claims{&mis1, &mis2, &mis3, &mis4, &mis5};
  for (int n = 1; n <= 5; ++n)
    if (auto* b = claims[static_cast<std::size_t>(n - 1)]->get()) b->interactable = goalMet(p, n);
  if (auto* b = misAds.get(); b && engine().ads().isReady()) b->interactable = true;
  const std::array<const ObjectRef*, 5> rows{&go1, &go2, &go3, &go4, &go5};
  for (int n = 1; n <= 5; ++n) {
    const int marker = p.getInt(keys::goo(n));
    // A marker of 1 leaves the row as it is; a claim writes 3 and a refresh writes 0.
    if (marker > 1) rows[static_cast<std::size_t>(n - 1)]->setActive(false);
    if (marker == 0) rows[static_cast<std::size_t>(n - 1)]->setActive(true);
  }
  if (isReady()) {
    if (auto* b = RewardButton.get()) b->interactable = true;
    return;
  }
  if (auto* t = Timertext.get()) t->text = countdownText(secondsLeft());
}

void VremenieMisions::ads() {
  if (ads::showRewarded(engine())) wallet::add(engine().prefs(), keys::adsX, 1);
}

bool VremenieMisions::claimable(int n) const {
  const Prefs& p = engine().prefs();
  return goalMet(p, n) && p.getInt(keys::goo(n)) < 2;
}

void VremenieMisions::miss(int n) {
  // Checked against the store at the press, so a second press before the row is hidden finds
  // marker 3 and pays nothing.
  if (!claimable(n)) return;
  Prefs& p = engine().prefs();
  const Payout& r = kRewards[static_cast<std::size_t>(n - 1)];
  wallet::add(p, r.key, r.amount);
  p.setInt(keys::goo(n), 3);
}

void VremenieMisions::refreshAll() {
  if (!isReady()) return;
  Prefs& p = engine().prefs();
  // The same instant goes to memory and store, so a restart of the game continues this period.
  lastOpen = engine().clock().localTicks();
  wait::restart(p, keys::lastOpen1, lastOpen);
  if (auto* b = RewardButton.get()) b->interactable = false;
  for (int n = 1; n <= 5; ++n) p.setInt(keys::goo(n), 0);
  // Counters left standing would let the cleared markers pay for the same progress again.
  for (std::string_view k : {keys::kubok1, keys::adsX, keys::st, keys::du1, keys::sk1}) p.setInt(k, 0);
  if (onRefreshed) onRefreshed();
}

}  // namespace hx
