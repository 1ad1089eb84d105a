// The components that only initialise the ad service, the plain video button, and the timed reveal.
#include <gtest/gtest.h>

#include <optional>

#include "core/core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "services/ads_button.hpp"
#include "services/ads_initialize.hpp"
#include "services/rewarded.hpp"
#include "services/timed_reveal.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// Two scenes are opened on one engine: the first must initialise the service even where it is
// unsupported, the second only where it is supported. The two components of the second scene
// initialise once each, hence 2 or 0.
TEST(AdsSetup, StartUpInitialisesAlwaysMenusOnlyWhenSupported) {
  for (const bool supported : {true, false}) {
    SCOPED_TRACE(supported);
    test::TestEngine t;
    t.ads.supported = supported;
    t.open([](Scene& s) { s.create("Startup").add<AdsInitialize>(); });
    EXPECT_EQ(t.ads.initialized, 1);
    EXPECT_EQ(t.ads.gameId.size(), 7u);
    // Cleared so that the second count leaves out the start-up's own call.
    t.ads.initialized = 0;
    t.open([](Scene& s) {
      s.create("Menu").add<adsvideo>();
      s.create("Plain").add<AdsButton>();
    });
    EXPECT_EQ(t.ads.initialized, supported ? 2 : 0);
  }
}

// The scene is built afresh for each test, with the button off and no video ready. The pointers
// lead into that scene, so they hold only while it stays open.
struct PlainVideo : ::testing::Test {
  test::TestEngine t;
  Button* button = nullptr;
  AdsButton* ads = nullptr;
  void SetUp() override {
    // A stored balance gives the payment check something to compare with.
    t.prefs.setInt("coin", 7);
    t.open([this](Scene& s) {
      GameObject& b = s.create("VideoButton");
      button = &b.add<Button>();
      button->interactable = false;  // the scene's own state until a video is ready
      ads = &s.create("Ads").add<AdsButton>();
      ads->ads = b;
    });
  }
};

TEST_F(PlainVideo, UsableFromTheFirstStepWithAVideoAndForTheRestOfTheScene) {
  t.frames(30);
  EXPECT_FALSE(button->interactable);
  t.ads.ready = true;
  t->frame(0.02f);  // exactly one fixed step
  EXPECT_TRUE(button->interactable);
  // Withdrawing the video shows that readiness is latched: once switched on, the button does not
  // follow the service back.
  t.ads.ready = false;
  t.frames(30);
  EXPECT_TRUE(button->interactable);
}

TEST_F(PlainVideo, ShowsWhenReadyAndPaysNothingEitherWay) {
  // The whole store is compared, not just the coins, so a write to another key would fail the test
  // too.
  const auto before = t.prefs.snapshot();
  ads->ShowAds();
  EXPECT_EQ(t.ads.shown, 0);
  t.ads.ready = true;
  ads->ShowAds();
  EXPECT_EQ(t.ads.shown, 1);
  EXPECT_EQ(t.ads.lastPlacement, "Rewarded_Android");
  EXPECT_EQ(t.prefs.snapshot(), before);
}

// The swap must fall between the two checks: 115 frames are 1.92 s and 125 are 2.08 s, either side
// of two seconds. At scale 0 the same frames pass but game time stands still, so nothing changes.
TEST(TimedReveal, TwoSecondsOfGameTimeThenTheSwapAndNeverAtScaleZero) {
  for (const float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    test::TestEngine t;
    GameObject* close = nullptr;
    GameObject* wait = nullptr;
    t.open([&](Scene& s) {
      close = &s.create("Close");
      wait = &s.create("Wait");
      // An odd starting scale, so that reading 1 after opening proves the component set it.
      wait->localScale = {0.5f, 0.5f, 1.0f};
      wait->add<offinvok2>().gob = *close;
    });
    EXPECT_EQ(close->localScale.x, 0.0f);
    EXPECT_EQ(wait->localScale.x, 1.0f);
    t->time().setTimeScale(scale);
    t.frames(115);  // 1.92 s of real time
    EXPECT_EQ(close->localScale.x, 0.0f);
    EXPECT_TRUE(wait->activeSelf());
    t.frames(10);
    EXPECT_EQ(close->localScale.x, scale > 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(wait->activeSelf(), scale == 0.0f);
  }
}

// The menu as built: the support video waits for a video, the shop's close button for two seconds.
TEST(MenuVideos, SupportButtonWaitsForAVideoAndTheShopCloseButtonForTwoSeconds) {
  test::CoreRig r;
  registerScenes(*r.t);
  r.t->openScene(r.t->sceneIndex("Menu"));
  Scene& menu = r.t->activeScene();
  // Looks the button up by name on each call and does not check for null, so a renamed object
  // crashes here rather than failing an expectation.
  const auto button = [&menu](const char* name) { return menu.find(name)->get<Button>(); };
  EXPECT_GE(r.t.ads.initialized, 1);
  r.t.frames(5);
  EXPECT_FALSE(button("SupportVideoButton")->interactable);
  r.t.ads.ready = true;
  r.t.frames(2);
  ASSERT_TRUE(button("SupportVideoButton")->interactable);
  // Read before the click, since the support video must leave the balance as it was.
  const int coins = r.prefs.getInt(keys::coin);
  button("SupportVideoButton")->click();
  EXPECT_EQ(r.t.ads.shown, 1);
  EXPECT_EQ(r.prefs.getInt(keys::coin), coins);

  button("EnergyShopButton")->click();
  r.t.frames(1);
  GameObject* close = menu.find("CloseEnergyShop");
  GameObject* wait = menu.find("CloseEnergyShopWait");
  ASSERT_TRUE(close && wait);
  ASSERT_TRUE(close->activeInHierarchy());
  EXPECT_EQ(close->localScale.x, 0.0f);
  EXPECT_TRUE(wait->activeInHierarchy());
  // Its place shows the cross dimmed, with the wait running round it.
  EXPECT_TRUE(menu.find("CloseEnergyShopWaitCross")->activeInHierarchy());
  const auto* ring = menu.find("CloseEnergyShopWaitRing")->get<FillImage>();
  // The wait has run for one frame plus 1.0 s, about 1.02 of 2 s, so the ring stands near 0.51.
  // The next steps bring it to about 1.82 s, still hidden, and then 2.12 s, past the swap.
  r.t.seconds(1.0);
  EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);
  r.t.seconds(0.8);
  EXPECT_EQ(close->localScale.x, 0.0f);
  r.t.seconds(0.3);
  EXPECT_EQ(close->localScale.x, 1.0f);
  EXPECT_FALSE(wait->activeSelf());
}

// A service whose videos play until closed, as the desktop's stand-in does.
class PlayingAds final : public AdService {
 public:
  [[nodiscard]] bool isSupported() const override { return true; }
  void initialize(std::string_view, bool) override {}
  [[nodiscard]] bool isReady() const override { return !playing_; }
  // Nothing here advances the progress: it keeps these values from show() until close(), and
  // isReady() stays false for as long.
  void show(std::string_view) override { playing_ = VideoProgress{5.0f, 5.0f, true}; }
  [[nodiscard]] std::optional<VideoProgress> video() const override { return playing_; }
  void close() override { playing_.reset(); }

 private:
  std::optional<VideoProgress> playing_;
};

// The stand-in video says what the button that started it said: the support video pays nothing
// and thanks, a paying one grants; the first does not colour the next.
TEST(VideoOverlay, TheSupportVideoSaysNoRewardAndAPayingOneSaysGranted) {
  Prefs prefs;
  // The clock, service and device are declared before the engine, so they are destroyed after it.
  ManualClock clock{test::at(2026, 12, 23, 10)};
  PlayingAds service;
  NullDevice device;
  auto engine = test::engineOver(prefs, clock, service, device);
  engine->addScene("Menu", [](Scene&) {});
  engine->openScene(0);
  ads::initialise(*engine, "1234567");
  // The overlay's labels are looked up in the persistent scene, not in the active "Menu". The text
  // is returned as a copy.
  const auto text = [&](const char* name) { return engine->persistentScene().find(name)->get<Label>()->text; };
  struct Case {
    bool (*show)(Engine&);
    const char* kind;
    const char* end;
  } const cases[] = {{&ads::showWithoutReward, "A video, no reward", "THANK YOU!"},
                     {&ads::showRewarded, "Rewarded video", "REWARD GRANTED"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.show(*engine));
    engine->frame(1.0f / 60.0f);
    EXPECT_EQ(text("AdKind"), c.kind);
    EXPECT_EQ(text("AdGranted"), c.end);
    // The video is closed and a frame run, so the second case starts with the service ready again
    // on the same engine.
    service.close();
    engine->frame(1.0f / 60.0f);
  }
}

}  // namespace
}  // namespace hx
