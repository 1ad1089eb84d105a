/*
 * Loads the chosen hero's number once, then shows its tick from NumberCar on each fixed step.
 * choose updates NumberCar and the prefs together; a number stored elsewhere later is not picked
 * up here.
 */
#include "heroes/hero_choice.hpp"

#include <array>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "heroes/one_of_eleven.hpp"

namespace hx {

void ShopHero::onCreate() { NumberCar = engine().prefs().getInt(keys::nrhero); }

void ShopHero::fixedStep() {
  showOneOf({&tick1, &tick2, &tick3, &tick4, &tick5, &tick6, &tick7, &tick8, &tick9, &tick10, &tick11}, NumberCar);
}

void ShopHero::choose(int k) {
  NumberCar = k;
  engine().prefs().setInt(keys::nrhero, k);
}

HeroHandler heroHandler(int k) {
  static constexpr std::array<HeroHandler, kHeroCount> kHandlers{
      &ShopHero::Hero1, &ShopHero::Hero2, &ShopHero::Hero3, &ShopHero::Hero4,  &ShopHero::Hero5, &ShopHero::Hero6,
      &ShopHero::Hero7, &ShopHero::Hero8, &ShopHero::Hero9, &ShopHero::Hero10, &ShopHero::Hero11};
  // Hero 1 sits at index 0. A number out of range gives nullptr, so test the result before calling
  // through it.
  return k >= 1 && k <= kHeroCount ? kHandlers[static_cast<std::size_t>(k - 1)] : nullptr;
}

}  // namespace hx
