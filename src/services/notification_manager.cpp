/*
 * Turns the two reminder requests into notifications. Both go through one helper that picks title
 * and text in the stored language, stamps a due time and sends the result on the channel
 * registered at creation. timeH is read at the moment of the call, so changing it later does not
 * move a reminder already sent.
 */
#include "services/notification_manager.hpp"

#include <chrono>

#include "engine/core/engine.hpp"
#include "ui/texts.hpp"

namespace hx {
namespace {

enum class ReminderText { BonusTitle, BonusText, MissionTitle, MissionText, Count };
constexpr auto kReminderTexts = ui::textTable<ReminderText>({
    {ReminderText::BonusTitle, "Bonuses!", "Бонусы"},
    {ReminderText::BonusText, "You have accumulated bonuses.", "Можно получить награду"},
    {ReminderText::MissionTitle, "Missions!", "Миссии!"},
    {ReminderText::MissionText, "Update missions", "Можно обновить миссии"},
});

void schedule(Engine& e, int hours, ReminderText title, ReminderText text) {
  // Any "lang" but "ru" reads as English: a reminder with no words would say nothing at all.
  const ui::Texts t(kReminderTexts, ui::storedLanguage(e.prefs()));
  LocalNotification n;
  n.title = t[title];
  n.text = t[text];
  // The due time is absolute, so hours spent with the game closed count too; with timeH left at 0
  // the reminder is due at once.
  n.due = e.clock().utcNow() + std::chrono::hours{hours};
  e.notifications().send(n, NotificationManager::kChannelId);
}

}  // namespace

void NotificationManager::onCreate() { CreateNotificationChannel(); }

void NotificationManager::CreateNotificationChannel() {
  engine().notifications().registerChannel({kChannelId, "Default Channel", "Generic notifications", 4});
}

void NotificationManager::SendNotification() {
  schedule(engine(), timeH, ReminderText::BonusTitle, ReminderText::BonusText);
}

void NotificationManager::SendNotificationKvest() {
  schedule(engine(), timeH, ReminderText::MissionTitle, ReminderText::MissionText);
}

}  // namespace hx
