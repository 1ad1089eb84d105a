/*
 * Reads and changes integer balances held in a Prefs store, which the caller passes in, so nothing
 * is cached here. Sums are worked out in 64 bits and cut to the 32-bit range before they are
 * stored. Reads treat a stored negative as 0, except the energy cap, which falls back to its
 * first-run value.
 */
#include "core/wallet.hpp"

#include <algorithm>
#include <limits>

#include "core/first_run.hpp"
#include "core/keys.hpp"
#include "engine/store/prefs.hpp"

namespace hx::wallet {
namespace {

// Kept as 64-bit values so that kMin - kMax can be computed without overflow.
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t clampStored(std::int64_t v) noexcept { return static_cast<std::int32_t>(std::clamp(v, kMin, kMax)); }

}  // namespace

std::int32_t saturatedAdd(std::int32_t a, std::int64_t b) noexcept {
  // Both halves fit in 64 bits only while b is bounded; clamp it first.
  const std::int64_t step = std::clamp(b, kMin - kMax, kMax - kMin);
  return clampStored(static_cast<std::int64_t>(a) + step);
}

std::int32_t balance(const Prefs& p, std::string_view key) {
  if (key == keys::maxenergy) return energyCap(p);
  return std::max<std::int32_t>(0, p.getInt(key));
}

// Starts from the balance as read: a stored -50 plus 30 gives 30, not -20.
std::int32_t add(Prefs& p, std::string_view key, std::int64_t amount) {
  const std::int32_t now = saturatedAdd(balance(p, key), amount);
  p.setInt(key, now);
  return now;
}

bool spend(Prefs& p, std::string_view key, std::int64_t price) {
  if (price < 0) return false;
  const std::int32_t have = balance(p, key);
  if (have < price) return false;
  // Here 0 <= price <= have, so the difference already fits and the clamp only narrows the type.
  p.setInt(key, clampStored(have - price));
  return true;
}

void mendNegatives(Prefs& p) {
  for (std::string_view key : {keys::coin, keys::almaz, keys::key, keys::Coins, keys::crystal, keys::kubok, keys::energy,
                               keys::maxenergy, keys::litl, keys::def, keys::tim, keys::litlhero, keys::defhero,
                               keys::timhero})
    if (p.getInt(key) < 0) p.setInt(key, balance(p, key));
}

std::int32_t moveAll(Prefs& p, std::string_view from, std::string_view to) {
  const std::int64_t have = p.getInt(from);
  if (have <= 0) return 0;
  // A negative target counts as empty, matching what add() starts from. With 2147483600 in the
  // target, room is 47, so moving 100 leaves 53 behind.
  const std::int64_t room = kMax - std::max<std::int64_t>(p.getInt(to), 0);
  const auto moved = static_cast<std::int32_t>(std::min(have, room));
  if (moved <= 0) return 0;
  add(p, to, moved);
  p.setInt(from, static_cast<std::int32_t>(have - moved));
  return moved;
}

std::int32_t energyCap(const Prefs& p) {
  const std::int32_t cap = p.getInt(keys::maxenergy);
  // Only a negative is replaced; a stored cap of 0 stays 0.
  return cap < 0 ? firstRun::valueOr(keys::maxenergy, false, 0) : cap;
}

std::int32_t energy(const Prefs& p) { return std::max<std::int32_t>(0, p.getInt(keys::energy)); }

std::int32_t addEnergy(Prefs& p, std::int64_t amount) { return addEnergy(p, amount, energyCap(p)); }

std::int32_t addEnergy(Prefs& p, std::int64_t amount, std::int32_t limit) {
  // std::clamp needs its upper bound to be no less than its lower, so a negative limit becomes 0.
  const std::int32_t top = std::max<std::int32_t>(0, limit);
  const std::int32_t now = std::clamp<std::int32_t>(saturatedAdd(energy(p), amount), 0, top);
  p.setInt(keys::energy, now);
  return now;
}

std::int32_t setEnergyCapped(Prefs& p, std::int64_t value) {
  const std::int32_t now = std::clamp<std::int32_t>(clampStored(value), 0, energyCap(p));
  p.setInt(keys::energy, now);
  return now;
}

// Stored energy is not touched: after the cap is lowered it can exceed it until addEnergy or
// setEnergyCapped next writes it.
void setEnergyCap(Prefs& p, std::int64_t cap) { p.setInt(keys::maxenergy, std::max<std::int32_t>(0, clampStored(cap))); }

}  // namespace hx::wallet
