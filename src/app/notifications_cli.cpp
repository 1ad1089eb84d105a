#include "app/notifications_cli.hpp"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/cli_store.hpp"
#include "app/identity.hpp"
#include "app/utc_text.hpp"
#include "engine/store/prefs.hpp"
#include "services/notifications/reminder_store.hpp"

namespace hx {
namespace {

// Tabs and line breaks in a stored text would break the one-a-line form.
std::string oneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

}  // namespace

int runNotificationsCommand(int argc, char** argv) {
  std::filesystem::path file = defaultStorePath(kStoreFolder);
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--store" && i + 1 < argc) {
      file = argv[++i];
    } else {
      fmt::print(stderr, "{}: notifications: unexpected \"{}\"\nusage: {} notifications [--store PATH]\n",
                 kProgramName, a, kProgramName);
      return 2;
    }
  }
  // Only a store of ours holds reminders; anything else there is said, not listed as none.
  reportLeftoverLog(file);
  StoreFile checked;
  const StoreProblem p = openStoreForReading(file, checked);
  if (p.kind == StoreProblem::Kind::Missing) return 0;  // nothing scheduled yet
  if (!p.ok()) return reportStoreProblem("notifications", file, p);
  checked = StoreFile{};
  const ReminderStore store(file, /*readOnly=*/true);
  if (!store.persistent()) {
    return reportStoreProblem("notifications", file, {StoreProblem::Kind::Unavailable, "its reminders cannot be read", 0});
  }
  for (const StoredReminder& r : store.all()) {
    fmt::print("{}\t{}\t{}\t{}\t{}\n", oneLine(r.channel), oneLine(r.notification.title),
               oneLine(r.notification.text), isoUtc(r.notification.due), r.delivered ? "delivered" : "scheduled");
  }
  return 0;
}

}  // namespace hx
