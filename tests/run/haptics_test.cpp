// What a player feels on a phone in the real survival run: a tick on each pickup, a pulse on a
// wall, and nothing when the setting is off or the device has no motor.
#include <gtest/gtest.h>

#include <vector>

#include "core/haptics.hpp"
#include "run/run_rig.hpp"

namespace hx {
namespace {

struct Haptics : ::testing::Test {
  test::RunRig run;
  std::vector<int>& felt() { return run.t.device.pulses; }
};

TEST_F(Haptics, PickupsTickAndAWallPulses) {
  run.t.device.vibrates = true;
  run.open();
  run.coin(1);
  run.step();
  run.powerUp(2);  // slow time
  run.step();
  EXPECT_EQ(felt(), (std::vector<int>{kTickPulseMs, kTickPulseMs}));
  run.wall();
  run.step();
  EXPECT_EQ(felt(), (std::vector<int>{kTickPulseMs, kTickPulseMs, kHitPulseMs}));
}

TEST_F(Haptics, AShieldThatTakesTheWallStillPulses) {
  run.t.device.vibrates = true;
  run.open();
  run.powerUp(0);
  run.step();
  felt().clear();
  run.wall();
  run.step();
  ASSERT_FALSE(felt().empty());
  for (const int ms : felt()) EXPECT_EQ(ms, kHitPulseMs);
}

TEST_F(Haptics, NothingWhenTurnedOffOrWithoutAMotor) {
  struct Case {
    bool motor;
    int setting;  // -1: never set
    bool felt;
  } const cases[] = {{true, -1, true}, {true, 1, true}, {true, 0, false}, {false, -1, false}, {false, 1, false}};
  for (const Case& c : cases) {
    test::RunRig fresh;
    fresh.t.device.vibrates = c.motor;
    if (c.setting >= 0) fresh.t.prefs.setInt(keys::vibration, c.setting);
    fresh.open();
    fresh.coin(1);
    fresh.step();
    EXPECT_EQ(!fresh.t.device.pulses.empty(), c.felt) << c.motor << " " << c.setting;
  }
}

}  // namespace
}  // namespace hx
