/*
 * Shows and pays the bonus levels of the map: tick() reads two saved keys and switches marks on,
 * while a collect press pays, rewrites both keys and switches the marks off.
 */
#include "levels/world_entries.hpp"

#include <array>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

constexpr std::array<WorldReward, 8> kRewards{{
    {100, 0}, {200, 1}, {200, 1}, {400, 2}, {800, 4}, {1000, 4}, {1500, 5}, {5000, 8}}};


}  // namespace

// World 1 reads entry 0 and world 8 reads entry 7, paying 5000 and 8; a number outside 1 to 8 pays
// nothing.
WorldReward worldReward(int world) noexcept {
  if (world < 1 || world > 8) return {};
  return kRewards[static_cast<std::size_t>(world - 1)];
}

void WorldEntry::tick() {
  const Prefs& p = engine().prefs();
  numberLevel = p.getInt(keys::NumberLevel(world_));
  NumberGameLevel = p.getInt(keys::NumberGameLevel(world_));
  if (NumberGameLevel == 1) {
    openMark().setActive(true);
    PanelLevel.setActive(true);
  }
  if (numberLevel == 1) wonMark().setActive(true);
}

void WorldEntry::Level1Button() {
  Prefs& p = engine().prefs();
  // Only a won bonus level pays, once: the press writes the won key back.
  if (p.getInt(keys::NumberLevel(world_)) != 1) return;
  const WorldReward r = worldReward(world_);
  wallet::add(p, keys::Coins, r.Coins);
  if (r.crystal > 0) wallet::add(p, keys::crystal, r.crystal);
  openMark().setActive(false);
  // The keys change along with the marks, because tick() switches a mark back on while its key
  // still reads 1.
  p.setInt(keys::NumberLevel(world_), okNumberLevel);
  wonMark().setActive(false);
  NumberGameLevel = 0;
  p.setInt(keys::NumberGameLevel(world_), 0);
}

void WorldEntry::GoLevel1Button() { engine().loadScene(worldScene(world_)); }

}  // namespace hx
