// Reminders: what the manager schedules, and how the service delivers them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/notifications_cli.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "services/notification_manager.hpp"
#include "services/notifications/local_notifications.hpp"
#include "services/reminder_banner.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// Stands in for the desktop's notification daemon.
class FakeNotifier final : public SystemNotifier {
 public:
  // Set to false, it plays a desktop where no daemon takes the message, which sends the service to
  // the banner.
  bool answers = true;
  // Titles that were accepted, in order; a refused call leaves no entry.
  std::vector<std::string> shown;
  bool notify(std::string_view title, std::string_view) override {
    if (!answers) return false;
    shown.emplace_back(title);
    return true;
  }
};

// An engine whose notifications go through the real service, on a store of its own.
struct ReminderRig {
  // Members are destroyed in reverse order, so the engine goes before the service, and the service
  // before the store and notifier it was given. Keep the engine declared after all that it is
  // built on.
  Prefs prefs;
  ManualClock clock{test::at(2026, 12, 23, 10)};
  test::ScriptedAds ads;
  NullDevice device;
  std::unique_ptr<ReminderStore> store;
  FakeNotifier notifier;
  std::unique_ptr<LocalNotifications> service;
  std::unique_ptr<Engine> engine;
  // Owned by the scene; set when openScene() runs the scene's builder.
  NotificationManager* manager = nullptr;

  // Without a path, preferences and reminders get stores with no file. With one, both share that
  // file, and a second rig on it acts as the next start of the program.
  explicit ReminderRig(const std::filesystem::path& file = {}, SysTime start = test::at(2026, 12, 23, 10))
      : prefs(file.empty() ? Prefs() : Prefs(file)) {
    clock.set(start);
    store = file.empty() ? std::make_unique<ReminderStore>() : std::make_unique<ReminderStore>(file);
    service = std::make_unique<LocalNotifications>(*store, &notifier);
    engine = test::engineOver(prefs, clock, ads, device, 1, service.get());
    ReminderBanner::ensure(*engine);
    engine->addScene("Test", [this](Scene& s) { manager = &s.create("Reminders").add<NotificationManager>(); });
    engine->openScene(0);
  }
  // Runs frames of 1/60 s. Tests move the wall clock themselves through clock.set(), so hours can
  // pass between two frames.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0f / 60.0f);
  }
  // Gives an empty string when the title is missing or fully transparent, so a faded banner counts
  // as not shown.
  [[nodiscard]] std::string bannerTitle() {
    GameObject* o = engine->persistentScene().find("ReminderTitle");
    auto* l = o ? o->get<Label>() : nullptr;
    return l && l->alpha > 0.0f ? l->text : std::string{};
  }
};

struct Scheduled {
  const char* lang;
  bool missions;
  int timeH;
  const char* title;
  const char* text;
};

// The manager registers the game's channel when created, then schedules on it.
TEST(NotificationManager, SchedulesTheRightTextsTimeHHoursLater) {
  const Scheduled cases[] = {
      {"ru", true, 24, "Миссии!", "Можно обновить миссии"},
      {"ru", false, 24, "Бонусы", "Можно получить награду"},
      {"en", false, 24, "Bonuses!", "You have accumulated bonuses."},
      {"en", true, 6, "Missions!", "Update missions"},
      // Any other language gets the English reminder rather than an empty one.
      {"de", true, 6, "Missions!", "Update missions"},
      {"", false, 0, "Bonuses!", "You have accumulated bonuses."},
  };
  for (const Scheduled& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.missions ? " missions" : " bonuses"));
    ReminderRig r;
    ASSERT_EQ(r.service->channels().size(), 1u);
    const NotificationChannel& channel = r.service->channels()[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    // The manager already exists at this point, so the language has to be read when the reminder
    // is sent, not when the manager is created.
    r.prefs.setString("lang", c.lang);
    r.manager->timeH = c.timeH;
    const SysTime now = r.clock.utcNow();
    c.missions ? r.manager->SendNotificationKvest() : r.manager->SendNotification();
    const auto all = r.store->all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].channel, "channel_id");
    EXPECT_EQ(all[0].notification.title, c.title);
    EXPECT_EQ(all[0].notification.text, c.text);
    // The due time is the clock's time at the call plus timeH hours: 6 makes 10:00 into 16:00, and
    // 0 makes it due at once.
    EXPECT_EQ(all[0].notification.due, now + hours{c.timeH});
    EXPECT_FALSE(all[0].delivered);
  }
}

// Two equal calls leave two reminders; they are neither merged nor replaced.
TEST(NotificationManager, EachCallSchedulesOneMore) {
  ReminderRig r;
  r.manager->timeH = 24;
  r.manager->SendNotification();
  r.manager->SendNotification();
  EXPECT_EQ(r.store->all().size(), 2u);
}

TEST(Reminders, DeliveredOnceWhenDueThroughTheSystemNotifier) {
  ReminderRig r;
  r.manager->timeH = 1;
  r.manager->SendNotification();
  r.frames(10);
  // The reminder is due after 60 minutes: at 59 nothing may show, and the 2 minutes added below
  // make it 61.
  r.clock.set(r.clock.utcNow() + minutes{59});
  r.frames(10);
  EXPECT_TRUE(r.notifier.shown.empty());
  r.clock.set(r.clock.utcNow() + minutes{2});
  // Many frames pass while it is overdue, so a single title proves that it is not sent again in
  // each of them.
  r.frames(120);
  EXPECT_EQ(r.notifier.shown, std::vector<std::string>{"Bonuses!"});
  EXPECT_TRUE(r.store->all().at(0).delivered);
  EXPECT_EQ(r.bannerTitle(), "");
}

TEST(Reminders, NoNotifierAnsweringShowsTheBannerInstead) {
  ReminderRig r;
  r.notifier.answers = false;
  r.prefs.setString("lang", "ru");
  r.manager->SendNotificationKvest();  // timeH 0: due at once
  r.frames(2);
  EXPECT_EQ(r.bannerTitle(), "Миссии!");
  // The banner's full time at 60 frames a second, plus half a second of margin, after which it
  // must be gone.
  r.frames(ReminderBanner::kVisibleSeconds * 60 + 30);
  EXPECT_EQ(r.bannerTitle(), "");
  EXPECT_TRUE(r.store->all().at(0).delivered);
}

// Each block below is one start of the program on the same file. The rig's destruction at the end
// of a block closes that session before the next one opens.
TEST(Reminders, KeptInThePreferencesFileAndShownOnceAtTheNextStartWhenDueMeanwhile) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("hx_reminders_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.db";
  const SysTime start = test::at(2026, 12, 23, 10);
  {
    ReminderRig r(file, start);
    r.prefs.setInt("coin", 42);
    r.manager->timeH = 24;
    r.manager->SendNotification();
    r.frames(5);
    ASSERT_TRUE(r.store->persistent()) << r.store->warning();
  }
  {
    ReminderRig r(file, start + hours{1});  // not due yet: kept, nothing shown
    // Preferences and reminders live in one file, so saving one must not lose the other.
    EXPECT_EQ(r.prefs.getInt("coin"), 42);
    ASSERT_EQ(r.store->all().size(), 1u);
    r.frames(5);
    EXPECT_EQ(r.bannerTitle(), "");
  }
  {
    // Due at hour 24 and opened at hour 30, so it is 6 hours late.
    ReminderRig r(file, start + hours{30});  // fell due while closed
    r.frames(2);
    EXPECT_EQ(r.bannerTitle(), "Bonuses!");
    // The notifier would have answered, yet a reminder that fell due while the program was closed
    // goes to the banner.
    EXPECT_TRUE(r.notifier.shown.empty());
  }
  {
    // The delivered mark was saved by the last session, so this start stays silent.
    ReminderRig r(file, start + hours{31});
    r.frames(2);
    EXPECT_EQ(r.bannerTitle(), "");
    EXPECT_TRUE(r.store->all().at(0).delivered);
  }
  std::filesystem::remove_all(dir);
}

TEST(NotificationsCommand, ListsEachReminderOnALineWithItsDueTimeAndState) {
  const auto dir = std::filesystem::temp_directory_path() / ("hx_remind_cli_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.db";
  {
    ReminderRig r(file, test::at(2026, 12, 23, 10));
    r.prefs.setString("lang", "ru");
    r.manager->SendNotification();  // due at once: delivered in the next frame
    // The first reminder is delivered in this frame. The second is scheduled after it and sees no
    // frame, so the listing holds one of each state.
    r.frames(1);
    r.manager->timeH = 6;
    r.manager->SendNotificationKvest();
  }
  std::string fileArg = file.string();
  std::vector<std::string> args{"notifications", "--store", fileArg};
  std::vector<char*> argv;
  // The argv entries point into the strings of args, so args must stay alive and unchanged until
  // the command has returned.
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runNotificationsCommand(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "channel_id\tБонусы\tМожно получить награду\t2026-12-23T10:00:00Z\tdelivered\n"
            "channel_id\tМиссии!\tМожно обновить миссии\t2026-12-23T16:00:00Z\tscheduled\n");
  // A file that holds no reminders lists nothing; a stray word is a usage error.
  std::vector<std::string> none{"notifications", "--store", (dir / "missing.db").string()};
  std::vector<char*> noneArgv;
  for (auto& a : none) noneArgv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runNotificationsCommand(static_cast<int>(noneArgv.size()), noneArgv.data()), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // Listing must not create the store it was asked to read.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
  std::vector<std::string> bad{"notifications", "--bogus"};
  std::vector<char*> badArgv;
  for (auto& a : bad) badArgv.push_back(a.data());
  ::testing::internal::CaptureStderr();
  // An unknown option returns 2, distinct from the 0 of an empty list.
  EXPECT_EQ(runNotificationsCommand(static_cast<int>(badArgv.size()), badArgv.data()), 2);
  (void)::testing::internal::GetCapturedStderr();
  std::filesystem::remove_all(dir);
}

TEST(Reminders, DesktopNotifierWithNoBusSaysNobodyAnswered) {
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before setenv(), which may invalidate the text that getenv() returned; from here on
  // saved only tells whether the variable was set.
  const std::string keep = saved ? saved : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hexorbit-test-bus", 1);
  // Created after the variable points to a socket that does not exist, so it cannot reach the
  // desktop's real bus.
  auto notifier = makeSystemNotifier("test");
  ASSERT_NE(notifier, nullptr);
  EXPECT_FALSE(notifier->notify("Bonuses!", "You have accumulated bonuses."));
  // The bytes 0xFF and 0xFE never occur in UTF-8; such a title must also come back as false
  // instead of ending the program.
  EXPECT_FALSE(notifier->notify("\xff\xfe", "not text"));
  // The environment is shared by the whole process, so the old value is put back, or the variable
  // removed if there was none.
  if (saved)
    ::setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
  else
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace hx
