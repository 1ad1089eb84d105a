#pragma once
// Local notifications: the program registers a channel and schedules notifications on it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"

namespace hx {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 4 is high
};

struct LocalNotification {
  std::string title;
  std::string text;
  SysTime due{};
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // Each call schedules one more; earlier ones stay.
  virtual void send(const LocalNotification& notification, std::string_view channel) = 0;
  // The engine calls this every frame with the clock's time: what has fallen due is delivered.
  virtual void update(SysTime /*now*/) {}
  // A reminder to show inside the game, once each (nothing outside it could show it).
  [[nodiscard]] virtual std::optional<LocalNotification> takeBanner() { return std::nullopt; }
};

// Does nothing; used when a platform lacks the service.
class NoNotifications final : public NotificationService {
 public:
  void registerChannel(const NotificationChannel&) override {}
  void send(const LocalNotification&, std::string_view) override {}
};

}  // namespace hx
