/*
 * Shows the body whose number the prefs hold. Both classes store 1 first if no choice exists, so
 * the later read finds a number; NumberHerolob reads it again each fixed step.
 */
#include "heroes/chosen_hero_body.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "heroes/one_of_eleven.hpp"

namespace hx {
namespace {

void defaultChoice(Prefs& p) {
  // Writes only when the key is missing, so an existing choice is kept.
  if (!p.hasKey(keys::nrhero)) p.setInt(keys::nrhero, 1);
}

}  // namespace

void NumberHerolob::onCreate() { defaultChoice(engine().prefs()); }

void NumberHerolob::fixedStep() {
  numberCar = engine().prefs().getInt(keys::nrhero);
  showOneOf({&car1, &car2, &car3, &car4, &car5, &car6, &car7, &car8, &car9, &car10, &car11}, numberCar);
}

void NumberHerolob1::onCreate() {
  Prefs& p = engine().prefs();
  defaultChoice(p);
  numberCar = p.getInt(keys::nrhero);
  showOneOf({&car1, &car2, &car3, &car4, &car5, &car6, &car7, &car8, &car9, &car10, &car11}, numberCar);
}

}  // namespace hx
