#pragma once
// Local reminders: kept in the store, delivered when due through the system's notifier, or as
// an in-game banner when it does not answer. A reminder that fell due while the game was
// closed shows as a banner once, at the next start.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/platform/notifications.hpp"
#include "services/notifications/reminder_store.hpp"
#include "services/notifications/system_notifier.hpp"

namespace hx {

class LocalNotifications final : public NotificationService {
 public:
  // `notifier` may be null (no system notifications: banners only). Both outlive this.
  LocalNotifications(ReminderStore& store, SystemNotifier* notifier);

  void registerChannel(const NotificationChannel& channel) override;
  void send(const LocalNotification& notification, std::string_view channel) override;
  void update(SysTime now) override;
  [[nodiscard]] std::optional<LocalNotification> takeBanner() override;

  [[nodiscard]] const std::vector<NotificationChannel>& channels() const noexcept { return channels_; }

 private:
  ReminderStore* store_;
  SystemNotifier* notifier_;
  std::vector<NotificationChannel> channels_;
  std::deque<LocalNotification> banners_;
  std::optional<SysTime> nextDue_;
  std::vector<std::int64_t> handled_;  // in case the store cannot record a delivery
  bool started_ = false;
};

}  // namespace hx
