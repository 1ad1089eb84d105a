/*
 * Drives the settings panel made by buildSettingsPanel on a test engine and checks what its
 * widgets write to the preference store and what the screen then shows. A test creates a rig,
 * calls build once, opens the panel through the stored callback if it needs it open, and reaches
 * the widgets by object name. Stored values are checked right after a click or a slider change,
 * while labels, active flags and the shop button are read once a frame has run. Preferences and
 * device traits the panel should start with are set before build.
 */
#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/settings/settings_panel.hpp"
#include "settings/settings.hpp"
#include "support/test_engine.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// The real panel on a bare screen with the three menu objects it drives.
struct PanelRig {
  test::TestEngine t;
  // Empty until build() has run; calling it earlier would throw std::bad_function_call.
  std::function<void()> open;
  Settings* settings = nullptr;
  GameObject* record1 = nullptr;
  GameObject* record2 = nullptr;
  Button* shop = nullptr;
  void build() {
    t.open([this](Scene& s) {
      record1 = &ui::node(s, "RecordPanel", {});
      record2 = &ui::node(s, "RecordPanel2", {});
      shop = &ui::button(s, {.name = "ShopButton"});
      open = buildSettingsPanel(s, {record1, record2, &shop->object(), nullptr});
    });
    t.frames(1);
    // Belongs to the scene active now. After a scene load it has to be looked up again, as the
    // Russian test does.
    settings = t->activeScene().findComponent<Settings>();
  }
  GameObject& panel() { return *t->activeScene().find("SettingsPanel"); }
  template <class T>
  T& on(std::string_view name) {
    // The lookup is dereferenced unchecked, so the object must exist and carry a T. To test for
    // absence, call find directly and compare with nullptr.
    return *t->activeScene().find(name)->get<T>();
  }
};

TEST(SettingsPanel, CloseActsOnlyOnAFullyOpenPanelAndOnce) {
  PanelRig r;
  r.build();
  EXPECT_FALSE(r.panel().activeSelf());
  r.open();
  r.t.frames(3);
  // Still opening: the close button does nothing.
  r.on<Button>("Settings Close").click();
  EXPECT_FLOAT_EQ(r.settings->closingClock(), 0.0f);
  r.t.seconds(0.5);
  ASSERT_TRUE(r.settings->isSetting);
  r.on<Button>("Settings Close").click();
  r.t.seconds(0.3);
  r.on<Button>("Settings Close").click();  // a second press while closing changes nothing
  EXPECT_TRUE(r.panel().activeSelf());
  // Time since the accepted press is now 0.3 + 0.78 = 1.08 s, and 1.13 s after the next step. Had
  // the second press restarted the clock, only 0.83 s would have passed by then and the panel
  // would still be open.
  r.t.seconds(0.78);
  EXPECT_TRUE(r.panel().activeSelf());
  r.t.seconds(0.05);
  EXPECT_FALSE(r.panel().activeSelf());
  EXPECT_FALSE(r.settings->isSetting);
}

TEST(SettingsPanel, TheTwoPlayerSwitchSwapsTheRecordsAndLocksTheShopInOneTick) {
  PanelRig r;
  r.build();
  EXPECT_TRUE(r.record1->activeSelf());
  EXPECT_FALSE(r.record2->activeSelf());
  r.open();
  r.t.frames(1);
  r.on<Button>("Two Players Switch").click();
  EXPECT_EQ(r.t.prefs.getInt(keys::Player2Int), 1);
  r.t.frames(1);
  EXPECT_FALSE(r.record1->activeSelf());
  EXPECT_TRUE(r.record2->activeSelf());
  EXPECT_FALSE(r.shop->enabled());
  r.on<Button>("Two Players Switch").click();
  r.t.frames(1);
  EXPECT_EQ(r.t.prefs.getInt(keys::Player2Int), 0);
  EXPECT_TRUE(r.record1->activeSelf());
  EXPECT_TRUE(r.shop->enabled());
}

TEST(SettingsPanel, FirstRunSpeedsShowTheDefaultAndAMoveReachesTheStore) {
  PanelRig r;
  r.build();
  r.open();
  r.t.frames(2);
  auto& left = r.on<Slider>("Speed Left");
  EXPECT_FLOAT_EQ(left.value(), 170.0f);
  EXPECT_FLOAT_EQ(r.t.prefs.getFloat(keys::msr), 170.0f);
  left.setValue(250.0f);
  EXPECT_FLOAT_EQ(r.t.prefs.getFloat(keys::msl), 250.0f);
  EXPECT_EQ(r.on<Label>("Speed Left Value").text, "170°/s");  // redrawn next tick
  r.t.frames(1);
  EXPECT_EQ(r.on<Label>("Speed Left Value").text, "250°/s");
}

TEST(SettingsPanel, RussianPressedRebuildsTheScreenInRussian) {
  PanelRig r;
  r.build();
  r.open();
  r.t.frames(1);
  r.on<Button>("Russian").click();
  EXPECT_EQ(r.t.prefs.getString(keys::lang), "ru");
  r.t.frames(1);  // the load takes effect after the frame
  // With the callback cleared, nothing below can open the panel through it, so the active state
  // checked next comes from the rebuild itself.
  r.open = nullptr;
  EXPECT_EQ(r.on<Label>("SettingsTitle").text, "НАСТРОЙКИ");
  // The rebuilt panel is open and usable: the player chose a language, not to leave.
  r.settings = r.t->activeScene().findComponent<Settings>();
  EXPECT_TRUE(r.panel().activeSelf());
  EXPECT_TRUE(r.settings->isSetting);
  r.on<Button>("Settings Close").click();
  r.t.seconds(1.2);
  EXPECT_FALSE(r.panel().activeSelf());
  // Opened again later, it is the panel of the new screen, not a leftover of the switch.
  r.t->loadScene(r.t->activeScene().index());
  r.t.frames(1);
  EXPECT_FALSE(r.panel().activeSelf());
}

// A finger on each slider's knob (at the track's end or on the default mark) drags it.
TEST(SettingsPanel, EverySliderDragsFromItsKnobByPointerMotion) {
  PanelRig r;
  // Full music and silent sound put these two knobs at opposite ends of their tracks, so the loop
  // drags in both directions.
  r.t.prefs.setFloat(keys::volume, 1.0f);
  r.t.prefs.setFloat(keys::svol, 0.0f);
  r.build();
  r.open();
  r.t.seconds(0.5);
  struct Case {
    const char* slider;
    std::string_view key;
    float quarter;  // the value a quarter along the track
  } const cases[] = {{"Speed Left", keys::msl, 167.5f},
                     {"Speed Right", keys::msr, 167.5f},
                     {"Music Volume", keys::volume, 0.25f},
                     {"Sound Volume", keys::svol, 0.25f}};
  std::int64_t finger = 1;
  for (const Case& c : cases) {
    const CanvasRect knob = rectOf(r.on<Panel>(std::string(c.slider) + " Knob"));
    const CanvasRect track = rectOf(r.on<Button>(c.slider));
    Input& in = r.t->input();
    in.pointerDown(finger, knob.center);
    r.t.frames(1);
    for (int i = 1; i <= 4; ++i) {
      // The target is half of half.x left of the track's centre: with centre 0 and half width 100
      // it is -50, a quarter of the way from -100 to 100. The knob's rectangle was taken before
      // the press, so the four steps are equal and the last lands on the target.
      const float x = knob.center.x + (track.center.x - track.half.x * 0.5f - knob.center.x) * static_cast<float>(i) / 4.0f;
      in.pointerMove(finger, {x, knob.center.y});
      r.t.frames(1);
    }
    // The release uses the id that was pressed, and the increment gives the next slider a fresh
    // pointer.
    in.pointerUp(finger++);
    r.t.frames(1);
    EXPECT_NEAR(r.t.prefs.getFloat(c.key), c.quarter, 1e-3f) << c.slider;
  }
}

TEST(SettingsPanel, VibrationIsOnByDefaultOnAPhoneAndAbsentWithoutAMotor) {
  PanelRig phone;
  phone.t.device.vibrates = true;
  phone.build();
  Toggle& vibration = phone.on<Toggle>("Vibration");
  EXPECT_TRUE(vibration.isOn());
  EXPECT_FALSE(phone.t.prefs.hasKey(keys::vibration)) << "nothing written until the player chooses";
  vibration.setIsOn(false);
  // The fallback is 1, so a missing key would fail here: reading 0 proves that the switch wrote
  // it.
  EXPECT_EQ(phone.t.prefs.getInt(keys::vibration, 1), 0);
  // The bottom buttons make room for the row.
  EXPECT_LT(phone.t->activeScene().find("Link")->localPosition.y, -700.0f);

  PanelRig desktop;
  desktop.build();
  EXPECT_EQ(desktop.t->activeScene().find("Vibration"), nullptr);
  EXPECT_EQ(desktop.t->activeScene().find("Vibration Caption"), nullptr);
}

}  // namespace
}  // namespace hx
