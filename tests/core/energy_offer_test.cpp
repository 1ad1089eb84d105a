// The energy shop window as built: its two energy offers name their limit, fade once energy
// reaches it, and a press the shop would refuse says why.
#include <gtest/gtest.h>

#include <string>

#include "core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/shop/energy_shop_panel.hpp"

namespace hx {
namespace {

// The offers stop at 60 even though maxenergy is 100. From 55 the coin offer still takes its full
// 100 coins for 5 energy, and from 59 the video adds 1.
TEST(EnergyOffers, StateTheirLimitAndSayWhyAPressIsRefused) {
  struct Case {
    const char* button;
    int energy, coins;
    bool ready;
    int energyAfter, coinsAfter;
    const char* says;  // empty: no note
    bool faded;
  } const cases[] = {
      {"BuyEnergyCoins", 95, 500, true, 95, 500, "Energy offers go up to 60 only", true},
      {"BuyEnergyVideo", 60, 500, true, 60, 500, "Energy offers go up to 60 only", true},
      {"BuyEnergyCoins", 40, 50, true, 40, 50, "Not enough coins: 100 needed", false},
      {"BuyEnergyCoins", 55, 100, true, 60, 0, "", false},
      {"BuyEnergyVideo", 59, 0, true, 60, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " at " << c.energy);
    test::CoreRig r;
    r.prefs.setInt(keys::energy, c.energy);
    r.prefs.setInt(keys::maxenergy, 100);
    r.prefs.setInt(keys::coin, c.coins);
    r.t.ads.ready = c.ready;
    ObjectRef window;
    r.t.open([&](Scene& s) { window = buildEnergyShop(s); });
    window.setActive(true);
    r.t.frames(2);
    Scene& s = r.t->activeScene();
    auto& offer = *s.find(c.button)->get<Button>();
    EXPECT_NE(offer.caption.find("UP TO 60"), std::string::npos) << offer.caption;
    // Fading marks the energy limit alone: with 40 energy and 50 coins the offer is refused but
    // keeps its full alpha.
    EXPECT_EQ(offer.alpha < 1.0f, c.faded);
    // A faded offer still takes the click, which is how the player gets to read the reason.
    offer.click();
    r.t.frames(2);
    EXPECT_EQ(r.energy(), c.energyAfter);
    EXPECT_EQ(r.prefs.getInt(keys::coin), c.coinsAfter);
    bool said = false;
    // The note is found by its exact text among the scene's labels, and counts only while visible,
    // so a hidden label with the same words does not pass.
    for (Label* l : s.findComponents<Label>())
      if (!std::string(c.says).empty() && l->text == c.says && l->object().activeInHierarchy()) said = true;
    EXPECT_EQ(said, !std::string(c.says).empty());
  }
}

}  // namespace
}  // namespace hx
