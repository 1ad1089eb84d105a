/*
 * Checks rewarded ads from the choice of game id and service to the video that covers the screen.
 * A desktop video is initialised, loads, becomes ready, shows and is closed, and time reaches it
 * only through update(), which the engine calls each frame. The overlay sits in the persistent
 * scene, asks the service about its video and offers a close button once the video has played. Two
 * rigs run this in an engine, one over DesktopAds and one over a small service defined here.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "services/ad_config.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_service_factory.hpp"
#include "services/desktop_ads.hpp"
#include "services/instant_ads.hpp"
#include "services/rewarded.hpp"

namespace hx {
namespace {

TEST(AdConfig, GameIdIsSevenDigitsWithOneDefault) {
  EXPECT_TRUE(ads::isGameId(ads::kDefaultGameId));
  // An absent or empty id gives the default, while a malformed one also gets a message on stderr
  // that names the variable.
  EXPECT_EQ(ads::gameIdFrom(nullptr), ads::kDefaultGameId);
  EXPECT_EQ(ads::gameIdFrom(""), ads::kDefaultGameId);
  EXPECT_EQ(ads::gameIdFrom("7654321"), "7654321");
  // The last two have seven characters, so a check of length alone would let them through.
  for (const char* bad : {"123456", "12345678", "12a4567", " 123456"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ads::gameIdFrom(bad), ads::kDefaultGameId) << bad;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(ads::kGameIdVariable), std::string::npos);
  }
}

TEST(AdServiceFactory, WindowGetsTheVideoHeadlessTheInstantOne) {
  EXPECT_NE(dynamic_cast<DesktopAds*>(makeAdService(false, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<InstantAds*>(makeAdService(true, nullptr).get()), nullptr);
  // A setting given by name outranks the headless flag: "video" brings the video even without a
  // window, and "none" turns ads off in a window.
  EXPECT_NE(dynamic_cast<DesktopAds*>(makeAdService(true, "video").get()), nullptr);
  EXPECT_NE(dynamic_cast<NoAds*>(makeAdService(false, "none").get()), nullptr);
}

TEST(DesktopAds, LoadsShowsAndLoadsTheNextOnlyAfterClosing) {
  // Loading takes 1 s and the video 3 s; the steps below are chosen to fall on either side of
  // these.
  DesktopAds ads({1.0f, 3.0f});
  EXPECT_TRUE(ads.isSupported());
  ads.update(5.0f);
  EXPECT_FALSE(ads.isReady());  // not initialised
  ::testing::internal::CaptureStderr();
  // A malformed id is reported and leaves the service uninitialised, so even 5 s later nothing has
  // loaded.
  ads.initialize("12", false);
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  ads.update(5.0f);
  EXPECT_FALSE(ads.isReady());

  ads.initialize("1234567", false);
  ads.show("Rewarded_Android");  // still loading: ignored
  EXPECT_FALSE(ads.showing());
  // 0.6 s is short of the 1 s load; the second step makes 1.2 s and the video is ready.
  ads.update(0.6f);
  EXPECT_FALSE(ads.isReady());
  ads.update(0.6f);
  ASSERT_TRUE(ads.isReady());

  ads.show("Rewarded_Android");
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.isReady());
  EXPECT_EQ(ads.shown(), 1);
  // 2 s of the 3 s video, so close() is ignored. With the next 1.5 s it stands at 3.5 s and may be
  // closed.
  ads.update(2.0f);
  ads.close();  // not played through yet
  EXPECT_TRUE(ads.showing());
  ads.update(1.5f);
  EXPECT_TRUE(ads.canClose());
  ads.update(60.0f);
  EXPECT_TRUE(ads.showing());  // stays until closed
  ads.close();
  EXPECT_FALSE(ads.showing());
  // The 60 s spent showing loaded nothing: the next load starts at closing and needs its full
  // second.
  EXPECT_FALSE(ads.isReady());
  ads.update(1.1f);
  EXPECT_TRUE(ads.isReady());
}

// The desktop video in an engine: driven by the overlay, covering the screen while it plays.
struct VideoRig {
  Prefs prefs;
  ManualClock clock{test::at(2026, 12, 23, 10)};
  DesktopAds ads{{0.5f, 2.0f}};
  NullDevice device;
  // Declared after the preferences, clock, service and device it runs on, so that it is built
  // after them and destroyed before them.
  std::unique_ptr<Engine> engine;
  Button* below = nullptr;
  int pressed = 0;

  VideoRig() : engine(test::engineOver(prefs, clock, ads, device)) {
    engine->addScene("Test", [this](Scene& s) {
      below = &s.create("Below").add<Button>();
      // Large enough for a tap at (0, 0) to land on it, so pressed counts the taps that get past
      // the overlay.
      below->size = {400.0f, 400.0f};
      below->onClick = [this] { ++pressed; };
    });
    engine->openScene(0);
  }
  // Runs whole frames of a sixtieth until the time is reached, so it may overshoot by part of a
  // frame.
  void seconds(float s) {
    for (float done = 0.0f; done < s; done += 1.0f / 60.0f) engine->frame(1.0f / 60.0f);
  }
  void tap() {
    engine->input().pointerDown(Input::kMouse, {0.0f, 0.0f});
    engine->input().pointerUp(Input::kMouse);
    engine->frame(1.0f / 60.0f);
  }
  Button* closeButton() {
    GameObject* o = engine->persistentScene().find("CloseAd");
    return o && o->activeInHierarchy() ? o->get<Button>() : nullptr;
  }
};

TEST(AdOverlay, OneOverlayDrivesTheVideoAndSwallowsTapsUntilClosed) {
  VideoRig r;
  // Both calls set ads up, yet only one overlay may result; a second would draw and drive the same
  // video twice.
  ads::initialiseIfSupported(*r.engine, "1234567");
  ads::initialise(*r.engine, "1234567");
  EXPECT_EQ(r.engine->persistentScene().findComponents<AdOverlay>().size(), 1u);
  EXPECT_FALSE(ads::showRewarded(*r.engine));  // still loading
  r.seconds(0.6f);
  ASSERT_TRUE(ads::showRewarded(*r.engine));
  // Gives the overlay a frame to cover the screen before the tap.
  r.engine->frame(1.0f / 60.0f);
  r.tap();
  EXPECT_EQ(r.pressed, 0);
  EXPECT_EQ(r.closeButton(), nullptr);  // not before the video has played
  // Takes the 2 s video past its end, when the close button appears.
  r.seconds(2.1f);
  ASSERT_NE(r.closeButton(), nullptr);
  r.closeButton()->press();
  r.closeButton()->release();
  r.engine->frame(1.0f / 60.0f);
  EXPECT_FALSE(r.ads.showing());
  r.tap();
  EXPECT_EQ(r.pressed, 1);
  // The overlay survives scene loads, and the next video loads.
  r.engine->loadScene(0);
  r.seconds(0.6f);
  EXPECT_EQ(r.engine->persistentScene().findComponents<AdOverlay>().size(), 1u);
  EXPECT_TRUE(r.ads.isReady());
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// A service of some other platform: it reports its video through the state question only.
class OtherVideo final : public AdService {
 public:
  // Runs from the service's creation and is not reset by show(), so a test that wants a video from
  // its start sets it to 0 itself.
  float realTime = 0.0f;
  int updates = 0;
  bool playing = false;
  bool closed = false;
  [[nodiscard]] bool isSupported() const override { return true; }
  void initialize(std::string_view, bool) override {}
  // There is no loading step: it is ready whenever nothing plays, even before initialize().
  [[nodiscard]] bool isReady() const override { return !playing; }
  void show(std::string_view) override { playing = true; }
  void update(float realSeconds) override {
    realTime += realSeconds;
    ++updates;
  }
  [[nodiscard]] bool showing() const override { return playing; }
  // Empty while nothing plays; otherwise the time so far, a length of 1 s and whether that length
  // has been reached.
  [[nodiscard]] std::optional<VideoProgress> video() const override {
    if (!playing) return std::nullopt;
    return VideoProgress{realTime, 1.0f, realTime >= 1.0f};
  }
  void close() override {
    playing = false;
    closed = true;
  }
};

struct OtherVideoRig {
  Prefs prefs;
  ManualClock clock{test::at(2026, 12, 23, 10)};
  OtherVideo ads;
  NullDevice device;
  std::unique_ptr<Engine> engine;
  OtherVideoRig() : engine(test::engineOver(prefs, clock, ads, device)) {
    engine->addScene("Test", [](Scene&) {});
    engine->openScene(0);
  }
  [[nodiscard]] bool covered() {
    GameObject* o = engine->persistentScene().find("AdScreen");
    return o && o->activeInHierarchy();
  }
};

TEST(AdService, TheEngineFrameAdvancesItInRealTimeEvenWhenPaused) {
  OtherVideoRig r;  // no component has touched the service
  // Game time stands still at scale 0, but the service must still get real time: 30 frames of 1/60
  // s make 0.5 s, with one update per frame.
  r.engine->time().setTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) r.engine->frame(1.0f / 60.0f);
  EXPECT_EQ(r.ads.updates, 30);
  EXPECT_NEAR(r.ads.realTime, 0.5f, 1e-4f);
}

TEST(AdOverlay, DrawsAnyServiceThatReportsAVideoAndClosesItThroughTheService) {
  OtherVideoRig r;
  ads::initialise(*r.engine, "1234567");
  r.engine->frame(1.0f / 60.0f);
  EXPECT_FALSE(r.covered());
  ASSERT_TRUE(ads::showRewarded(*r.engine));
  // The frame run before the video has already added 1/60 s; this starts the video at zero.
  r.ads.realTime = 0.0f;
  r.engine->frame(1.0f / 60.0f);
  EXPECT_TRUE(r.covered());
  EXPECT_EQ(r.engine->persistentScene().find("CloseAd")->activeSelf(), false);
  // 70 frames are about 1.17 s, past the 1 s length, so the close button must now show.
  for (int i = 0; i < 70; ++i) r.engine->frame(1.0f / 60.0f);
  GameObject* close = r.engine->persistentScene().find("CloseAd");
  ASSERT_TRUE(close && close->activeInHierarchy());
  close->get<Button>()->click();
  EXPECT_TRUE(r.ads.closed);
  // The click closes the video in the service; the cover is checked after one more frame, once the
  // overlay has seen that nothing plays.
  r.engine->frame(1.0f / 60.0f);
  EXPECT_FALSE(r.covered());
}

}  // namespace
}  // namespace hx
