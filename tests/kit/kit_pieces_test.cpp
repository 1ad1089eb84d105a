/*
 * Runs small interface pieces in a bare test scene: a modal over the screen's buttons, a button
 * bound to a component, and chips that show stored balances. The tests act through taps, clicks or
 * writes to the preferences, then read a hit counter or a label's text. Chips are read only after
 * a frame has run, since that is when a changed balance reaches their text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "support/test_engine.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

struct Counter : Component {
  int hits = 0;
  void Hit() { ++hits; }
};

// A modal's shade takes the taps meant for the screen under it; its own buttons get theirs.
TEST(Kit, ModalTakesTheTapsOfTheScreenBeneath) {
  test::TestEngine t;
  Counter* under = nullptr;
  Counter* inside = nullptr;
  ui::Modal* modal = nullptr;
  // Held outside the builder so that the modal outlasts the callback; emplace constructs it once
  // there is a scene to build it in.
  std::optional<ui::Modal> kept;
  t.open([&](Scene& s) {
    under = &s.create("Under").add<Counter>();
    inside = &s.create("Inside").add<Counter>();
    ui::bind(ui::button(s, {.name = "Behind", .at = {0.0f, 0.0f}, .size = {300.0f, 120.0f}}), *under, &Counter::Hit);
    ui::bind(ui::button(s, {.name = "Elsewhere", .at = {0.0f, -600.0f}, .size = {300.0f, 120.0f}}), *under,
             &Counter::Hit);
    kept.emplace(s, ui::ModalDef{.name = "Window", .base = ui::order::kShop});
    modal = &*kept;
    ui::bind(modal->button({.name = "Ok", .at = {0.0f, 0.0f}, .size = {200.0f, 100.0f}}), *inside, &Counter::Hit);
  });
  // Press and release get a frame each, so the engine meets them as two separate steps.
  const auto tap = [&](Vec2 at) {
    t->input().pointerDown(Input::kMouse, at);
    t.frames(1);
    t->input().pointerUp(Input::kMouse);
    t.frames(1);
  };
  tap({0.0f, 0.0f});
  EXPECT_EQ(under->hits, 1) << "hidden modal: the screen's button";
  modal->root().setActive(true);
  tap({0.0f, 0.0f});
  // This spot is 600 units away from the Ok button, so only the shade can stop the tap here.
  tap({0.0f, -600.0f});
  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(under->hits, 1) << "the shade swallowed both taps";
}

TEST(Kit, BoundButtonOutlivesItsComponent) {
  test::TestEngine t;
  Button* b = nullptr;
  Counter* c = nullptr;
  t.open([&](Scene& s) {
    c = &s.create("Target").add<Counter>();
    b = &ui::bind(ui::button(s, {.name = "B"}), *c, &Counter::Hit);
  });
  b->click();
  EXPECT_EQ(c->hits, 1);
  c->object().destroy();
  // From here on c must not be read: the component it points to may be gone, which is why the test
  // ends without checking hits.
  t.frames(1);
  b->click();  // nothing to call, and nothing dangling
  SUCCEED();
}

TEST(Kit, ChipFollowsItsStoredBalance) {
  test::TestEngine t;
  t.prefs.setInt(keys::coin, 7);
  ui::Chip chip;
  ui::EnergyChip energy;
  t.open([&](Scene& s) {
    chip = ui::balanceChip(s, {.name = "Coins", .shows = std::string(keys::coin)});
    energy = ui::energyChip(s, {.name = "Energy", .shows = std::string(keys::energy)});
  });
  t.frames(1);
  EXPECT_EQ(chip.value->text, "7");
  wallet::add(t.prefs, keys::coin, 5);
  wallet::setEnergyCap(t.prefs, 100);
  wallet::addEnergy(t.prefs, 30);
  t.frames(1);
  // 7 stored at the start plus 5 added gives 12, with no call to the chip itself.
  EXPECT_EQ(chip.value->text, "12");
  EXPECT_EQ(energy.value->text, "30");
  EXPECT_EQ(energy.cap->text, "100");
}

}  // namespace
}  // namespace hx
