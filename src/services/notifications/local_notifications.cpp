#include "services/notifications/local_notifications.hpp"

#include <algorithm>

namespace hx {

LocalNotifications::LocalNotifications(ReminderStore& store, SystemNotifier* notifier)
    : store_(&store), notifier_(notifier), nextDue_(store.nextDue()) {}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
  const auto same = [&channel](const NotificationChannel& c) { return c.id == channel.id; };
  if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

void LocalNotifications::send(const LocalNotification& notification, std::string_view channel) {
  store_->add(channel, notification);
  if (!nextDue_ || notification.due < *nextDue_) nextDue_ = notification.due;
  if (notifier_) notifier_->prepare();
}

void LocalNotifications::update(SysTime now) {
  const bool atStart = !started_;
  started_ = true;
  // Cheap on every frame: the store is only asked once something has come due.
  if (!nextDue_ || now < *nextDue_) return;
  for (const StoredReminder& r : store_->dueBy(now)) {
    if (std::find(handled_.begin(), handled_.end(), r.id) != handled_.end()) continue;
    handled_.push_back(r.id);
    // What came due while the game was closed is old news outside it: show it here, once.
    const bool delivered = !atStart && notifier_ && notifier_->notify(r.notification.title, r.notification.text);
    if (!delivered) banners_.push_back(r.notification);
    store_->markDelivered(r.id);
  }
  nextDue_ = store_->nextDue();
  // A store that could not record the deliveries would keep them due: stop asking it every frame.
  if (nextDue_ && *nextDue_ <= now) nextDue_.reset();
}

std::optional<LocalNotification> LocalNotifications::takeBanner() {
  if (banners_.empty()) return std::nullopt;
  LocalNotification n = std::move(banners_.front());
  banners_.pop_front();
  return n;
}

}  // namespace hx
