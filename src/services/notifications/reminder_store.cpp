/*
 * Keeps reminders in one SQLite table, in memory or in a file, and marks them delivered instead of
 * deleting them. All reads go through one query builder that sorts by due time, so the first row
 * is the earliest. Without a database reads come back empty, and writes are dropped silently then
 * or when the store is read-only.
 */
#include "services/notifications/reminder_store.hpp"

#include "engine/store/side_table.hpp"

#include <sqlite3.h>

#include <chrono>
#include <limits>

namespace hx {
namespace {

// add leaves out id and delivered: SQLite numbers the row and the default 0 makes it pending.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS notifications("
    "id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
    "due_us INTEGER NOT NULL, delivered INTEGER NOT NULL DEFAULT 0)";

// The count is stored unconverted, so SysTime has to tick in microseconds for the two helpers to
// agree.
std::int64_t toMicros(SysTime t) { return t.time_since_epoch().count(); }
SysTime fromMicros(std::int64_t us) { return SysTime{std::chrono::microseconds{us}}; }

// Gives an empty string for NULL, numbers and blobs instead of letting SQLite convert them. The
// length is asked after the text, so it fits the returned bytes.
std::string textColumn(sqlite3_stmt* row, int i) {
  if (sqlite3_column_type(row, i) != SQLITE_TEXT) return {};
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(row, i));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(row, i))) : std::string{};
}

}  // namespace

ReminderStore::ReminderStore() { take(memorySideTable(kCreate)); }

ReminderStore::ReminderStore(const std::filesystem::path& file, bool readOnly) {
  take(openSideTable(file, readOnly, kCreate, "reminders"));
}

void ReminderStore::take(SideTable t) {
  db_ = std::move(t.db);
  persistent_ = t.persistent;
  // Taken from the opened table, not from the constructor's argument.
  readOnly_ = t.readOnly;
  warning_ = std::move(t.warning);
}

void ReminderStore::add(std::string_view channel, const LocalNotification& n) {
  if (!db_ || readOnly_) return;
  sql::Stmt st;
  if (!db_.prepare("INSERT INTO notifications(channel, title, body, due_us) VALUES(?, ?, ?, ?)", st).ok()) return;
  st.bind(1, channel);
  st.bind(2, std::string_view(n.title));
  st.bind(3, std::string_view(n.text));
  st.bind(4, toMicros(n.due));
  (void)st.step();
}

// The clause is pasted into the SQL, so it must be a constant with exactly one placeholder for the
// bound, or empty, in which case the bound is ignored.
std::vector<StoredReminder> ReminderStore::select(std::string_view where, std::int64_t bound) const {
  std::vector<StoredReminder> out;
  if (!db_) return out;
  std::string q = "SELECT id, channel, title, body, due_us, delivered FROM notifications ";
  q += where;
  q += " ORDER BY due_us, id";
  sql::Stmt st;
  if (!db_.prepare(q, st).ok()) return out;  // no table yet: nothing scheduled
  if (!where.empty()) st.bind(1, bound);
  while (st.step() == SQLITE_ROW) {
    sqlite3_stmt* row = st.get();
    // A reminder without a readable time cannot be delivered: it is not one.
    if (sqlite3_column_type(row, 4) != SQLITE_INTEGER) continue;
    StoredReminder r;
    r.id = sqlite3_column_int64(row, 0);
    r.channel = textColumn(row, 1);
    r.notification.title = textColumn(row, 2);
    r.notification.text = textColumn(row, 3);
    r.notification.due = fromMicros(sqlite3_column_int64(row, 4));
    r.delivered = sqlite3_column_type(row, 5) == SQLITE_INTEGER && sqlite3_column_int64(row, 5) != 0;
    out.push_back(std::move(r));
  }
  return out;
}

// Includes delivered reminders; with no clause, the type check in select alone drops unreadable
// times.
std::vector<StoredReminder> ReminderStore::all() const { return select({}, 0); }

std::vector<StoredReminder> ReminderStore::dueBy(SysTime now) const {
  return select("WHERE delivered = 0 AND typeof(due_us) = 'integer' AND due_us <= ?", toMicros(now));
}

// Reuses the due query with the largest possible bound, so every pending time passes and the front
// row is the earliest.
std::optional<SysTime> ReminderStore::nextDue() const {
  const auto pending = select("WHERE delivered = 0 AND typeof(due_us) = 'integer' AND due_us <= ?",
                              std::numeric_limits<std::int64_t>::max());
  if (pending.empty()) return std::nullopt;
  return pending.front().notification.due;
}

void ReminderStore::markDelivered(std::int64_t id) {
  if (!db_ || readOnly_) return;
  sql::Stmt st;
  if (!db_.prepare("UPDATE notifications SET delivered = 1 WHERE id = ?", st).ok()) return;
  st.bind(1, id);
  (void)st.step();
}

}  // namespace hx
