/*
 * Keeps three stocks of skill charges, each made of hero charges held in memory and bought charges
 * held in the store. onCreate() copies the hero charges once; each tick adds both parts, updates
 * the labels and writes the totals to the store, where the power-ups and the tray hint read them.
 */
#include "run/skill_charges.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {
namespace {

// `shown` moves on only when a label was there to write to, so a missing label is tried again on
// the next tick.
void showCount(const Ref<Label>& label, int value, int& shown) {
  if (shown == value) return;
  if (auto* l = label.get()) {
    l->text = std::to_string(value);
    shown = value;
  }
}

// Hero charges first, then one bought charge from the store.
void spend(Prefs& p, int& heroCharges, std::string_view boughtKey) {
  // With 2 hero and 3 bought charges, three calls leave 0 and 2. With both at 0 nothing changes,
  // so neither count goes negative.
  if (heroCharges > 0) {
    --heroCharges;
    return;
  }
  if (const int bought = p.getInt(boughtKey); bought > 0) p.setInt(boughtKey, bought - 1);
}

}  // namespace

void SkillNr::onCreate() {
  const Prefs& p = engine().prefs();
  litlintH = wallet::balance(p, keys::litlhero);
  defintH = wallet::balance(p, keys::defhero);
  timintH = wallet::balance(p, keys::timhero);
  // One charge from either source is enough to enable a button; this class does not disable them.
  if (wallet::balance(p, keys::litl) > 0 || litlintH > 0)
    if (auto* b = lit.get()) b->interactable = true;
  if (wallet::balance(p, keys::def) > 0 || defintH > 0)
    if (auto* b = de.get()) b->interactable = true;
  if (wallet::balance(p, keys::tim) > 0 || timintH > 0)
    if (auto* b = ti.get()) b->interactable = true;
}

void SkillNr::tick() {
  Prefs& p = engine().prefs();
  litlint = wallet::saturatedAdd(wallet::balance(p, keys::litl), litlintH);
  defint = wallet::saturatedAdd(wallet::balance(p, keys::def), defintH);
  timint = wallet::saturatedAdd(wallet::balance(p, keys::tim), timintH);
  showCount(litl, litlint, shown_.litl);
  showCount(def, defint, shown_.def);
  showCount(tim, timint, shown_.tim);
  p.setInt(keys::lTotal, litlint);
  p.setInt(keys::dTotal, defint);
  p.setInt(keys::tTotal, timint);
}

void SkillNr::klicklitl() { spend(engine().prefs(), litlintH, keys::litl); }
void SkillNr::klickdef() { spend(engine().prefs(), defintH, keys::def); }
void SkillNr::klicktime() { spend(engine().prefs(), timintH, keys::tim); }

}  // namespace hx
