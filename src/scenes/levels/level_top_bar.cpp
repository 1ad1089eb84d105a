/*
 * Builds four chips under one parent object, then hands their text handles to the components that
 * use them: Menukey for the keys, HPBar for the rest. The chips must exist before those fields can
 * be filled.
 */
#include "scenes/levels/level_top_bar.hpp"

#include "core/energy_top_bar.hpp"
#include "core/key_balance.hpp"
#include "engine/core/engine.hpp"
#include "scenes/heroes/heroes_scene.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "ui/chip.hpp"

namespace hx {

GameObject& buildLevelTopBar(Scene& s, bool shops, std::function<void()> onEnergy) {
  constexpr float kTop = 868.0f;
  Engine& e = s.engine();
  // Without shops this yields an empty function. Otherwise the handler keeps the scene name as a
  // view, so it must point at lasting text.
  const auto opens = [&e, shops](std::string_view scene) -> std::function<void()> {
    if (!shops) return {};
    return [&e, scene] { e.loadScene(scene); };
  };
  GameObject& bar = s.create("HPBar");
  auto coins = ui::balanceChip(s, "Coins", Icon::Coin, palette::gold, {-388.0f, kTop}, 260.0f, opens(kShopScene), &bar);
  auto crystals =
      ui::balanceChip(s, "Crystals", Icon::Crystal, palette::cyan, {-138.0f, kTop}, 220.0f, opens(kHeroesScene), &bar);
  auto keysChip = ui::balanceChip(s, "Keys", Icon::Key, palette::orange, {82.0f, kTop}, 180.0f, opens(kShopScene), &bar);
  keysChip.root->add<Menukey>().key = keysChip.value;
  auto energy = ui::energyChip(s, "Energy", {352.0f, kTop}, 330.0f, std::move(onEnergy), &bar);
  auto& hp = bar.add<HPBar>();
  hp.almazText = crystals.value;
  hp.coinText = coins.value;
  hp.energyText = energy.value;
  hp.maxenergyText = energy.cap;
  return bar;
}

}  // namespace hx
