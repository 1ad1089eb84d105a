#pragma once
// Scheduled reminders, kept in a table of their own in the preferences file so they survive a
// restart. Rows that do not read as a reminder (tampered, foreign) are skipped, never fatal.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/notifications.hpp"
#include "engine/store/side_table.hpp"
#include "engine/store/sqlite_handle.hpp"

namespace hx {

struct StoredReminder {
  std::int64_t id = 0;
  std::string channel;
  LocalNotification notification;
  bool delivered = false;
};

class ReminderStore {
 public:
  // In memory only: nothing survives the session.
  ReminderStore();
  // Beside the preferences in their file; falls back to memory (with a warning) when the file
  // cannot take the table. readOnly: lists what is there and changes nothing.
  explicit ReminderStore(const std::filesystem::path& file, bool readOnly = false);

  void add(std::string_view channel, const LocalNotification& n);
  // Every reminder, earliest due first.
  [[nodiscard]] std::vector<StoredReminder> all() const;
  // Undelivered reminders due at `now` or before, earliest first.
  [[nodiscard]] std::vector<StoredReminder> dueBy(SysTime now) const;
  // Earliest due time of an undelivered reminder, if any.
  [[nodiscard]] std::optional<SysTime> nextDue() const;
  void markDelivered(std::int64_t id);

  [[nodiscard]] bool persistent() const noexcept { return persistent_; }
  [[nodiscard]] const std::string& warning() const noexcept { return warning_; }

 private:
  void take(SideTable t);
  [[nodiscard]] std::vector<StoredReminder> select(std::string_view where, std::int64_t bound) const;

  mutable sql::Db db_;
  bool persistent_ = false;
  bool readOnly_ = false;
  std::string warning_;
};

}  // namespace hx
