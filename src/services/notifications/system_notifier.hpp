#pragma once
// The system's own notifications (the desktop's notification daemon, the browser's), as the
// reminders see them: it either takes a notification or says that nobody answered.
#include <memory>
#include <string_view>

namespace hx {

class SystemNotifier {
 public:
  virtual ~SystemNotifier() = default;
  // True once the system has taken it; false when no notifier answers.
  virtual bool notify(std::string_view title, std::string_view text) = 0;
  // A reminder was just scheduled from a player's tap: the moment to ask for permission.
  virtual void prepare() {}
};

// The platform's notifier: the session bus on the desktop, the page's Notification in the
// browser. Null where there is none (headless runs).
[[nodiscard]] std::unique_ptr<SystemNotifier> makeSystemNotifier(std::string_view appName);

}  // namespace hx
