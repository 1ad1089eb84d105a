#pragma once
// Schedules the game's two reminders on its channel: bonuses ready to collect, missions ready
// to refresh, each `timeH` hours after the call, in the stored language.
#include "engine/core/component.hpp"

namespace hx {

class NotificationManager : public Component {
 public:
  static constexpr const char* kChannelId = "channel_id";
  int timeH = 0;  // hours between scheduling and delivery

  void onCreate() override;
  void CreateNotificationChannel();
  void SendNotification();
  void SendNotificationKvest();
};

}  // namespace hx
