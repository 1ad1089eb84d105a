/*
 * Keeps encoded recordings as rows of one SQLite table and trims it in the same transaction that
 * adds a row. Both constructors get an opened database from the side table helpers and hand it to
 * take. The reads all go through select, which joins a fixed query to a caller's tail and copies
 * the rows out. With no usable database the reads come back empty and add returns 0.
 */
#include "replay/replay_table.hpp"

#include <sqlite3.h>

#include "engine/store/side_table.hpp"

namespace hx::replay {
namespace {

// As INTEGER PRIMARY KEY, id is SQLite's rowid: a new row normally gets one more than the largest
// present, so a higher id means a newer run. The pruning, the listing and the tie-breaks all lean
// on that order.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS replays("
    "id INTEGER PRIMARY KEY, mode TEXT NOT NULL, score INTEGER NOT NULL, frames INTEGER NOT NULL,"
    "when_us INTEGER NOT NULL, data BLOB NOT NULL)";

// What stays: the last runs, and each mode's best (the first to reach it); of the daily
// challenges only the latest days'.
constexpr const char* kPrune =
    "DELETE FROM replays WHERE id NOT IN (SELECT id FROM replays ORDER BY id DESC LIMIT ?1) "
    "AND id NOT IN (SELECT (SELECT r.id FROM replays r WHERE r.mode = m.mode ORDER BY r.score DESC, r.id LIMIT 1) "
    "FROM (SELECT DISTINCT mode FROM replays WHERE mode NOT LIKE 'daily:%' "
    "UNION SELECT mode FROM (SELECT DISTINCT mode FROM replays WHERE mode LIKE 'daily:%' ORDER BY mode DESC LIMIT ?2)) m)";

// Takes the length from SQLite, not from a terminator, so zero bytes inside a recording survive.
// The copy is needed because the column's memory lasts only until the next step. A NULL or empty
// value has a null pointer and becomes an empty string.
std::string column(sqlite3_stmt* row, int i) {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(row, i));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(row, i))) : std::string{};
}

}  // namespace

ReplayTable::ReplayTable() { take(memorySideTable(kCreate)); }

ReplayTable::ReplayTable(const std::filesystem::path& file, bool readOnly) {
  take(openSideTable(file, readOnly, kCreate, "recordings"));
}

void ReplayTable::take(SideTable t) {
  db_ = std::move(t.db);
  persistent_ = t.persistent;
  readOnly_ = t.readOnly;
  warning_ = std::move(t.warning);
}

std::int64_t ReplayTable::add(const Recording& r, SysTime when) {
  if (!db_ || readOnly_) return 0;
  // IMMEDIATE asks for the write lock at once, so a database held by another writer is refused
  // here, before anything is encoded or inserted.
  if (!db_.exec("BEGIN IMMEDIATE").ok()) return 0;
  auto rollback = [this] {
    (void)db_.exec("ROLLBACK");
    return std::int64_t{0};
  };
  sql::Stmt insert;
  if (!db_.prepare("INSERT INTO replays(mode, score, frames, when_us, data) VALUES(?, ?, ?, ?, ?)", insert).ok())
    return rollback();
  const std::string mode = modeName(r);
  const std::string bytes = encode(r);
  insert.bind(1, std::string_view(mode));
  insert.bind(2, static_cast<std::int64_t>(r.claimed.score));
  insert.bind(3, static_cast<std::int64_t>(r.frames));
  insert.bind(4, static_cast<std::int64_t>(when.time_since_epoch().count()));
  if (sqlite3_bind_blob(insert.get(), 5, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    return rollback();
  if (insert.step() != SQLITE_DONE) return rollback();
  const std::int64_t id = sqlite3_last_insert_rowid(db_.get());
  sql::Stmt prune;
  if (!db_.prepare(kPrune, prune).ok()) return rollback();
  // With ids 1 to 25 stored, 16 to 25 stay as the last ten, and id 4 stays too if it is its mode's
  // best. Daily modes end in a year-first date, so sorting them as text puts the latest seven
  // first.
  prune.bind(1, static_cast<std::int64_t>(kLastRuns));
  prune.bind(2, static_cast<std::int64_t>(kDailyDays));
  if (prune.step() != SQLITE_DONE) return rollback();
  if (!db_.exec("COMMIT").ok()) return rollback();
  return id;
}

// The where text becomes part of the SQL, so callers pass fixed text and send values through arg
// or id. Both bind to parameter 1, so a query uses one of them at most.
std::vector<StoredRun> ReplayTable::select(std::string_view where, std::string_view arg, std::int64_t id) const {
  std::vector<StoredRun> out;
  if (!db_) return out;
  std::string q = "SELECT id, mode, score, frames, when_us, data FROM replays ";
  q += where;
  sql::Stmt st;
  if (!db_.prepare(q, st).ok()) return out;  // no table yet: nothing kept
  if (!arg.empty()) st.bind(1, arg);
  // An id of 0 stands for no id. For get(0) the parameter stays unbound, which SQLite reads as
  // NULL; no row equals NULL, so nothing is found.
  if (id != 0) st.bind(1, id);
  while (st.step() == SQLITE_ROW) {
    sqlite3_stmt* row = st.get();
    StoredRun run;
    run.id = sqlite3_column_int64(row, 0);
    run.mode = column(row, 1);
    run.score = static_cast<std::int32_t>(sqlite3_column_int64(row, 2));
    run.frames = static_cast<std::uint32_t>(sqlite3_column_int64(row, 3));
    run.when = SysTime{std::chrono::microseconds{sqlite3_column_int64(row, 4)}};
    run.bytes = column(row, 5);
    out.push_back(std::move(run));
  }
  return out;
}

std::vector<StoredRun> ReplayTable::all() const { return select("ORDER BY id DESC", {}, 0); }

std::optional<StoredRun> ReplayTable::get(std::int64_t id) const {
  auto rows = select("WHERE id = ?", {}, id);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::vector<StoredRun> ReplayTable::bests() const {
  return select("WHERE id IN (SELECT (SELECT r.id FROM replays r WHERE r.mode = m.mode ORDER BY r.score DESC, r.id LIMIT 1) "
                "FROM (SELECT DISTINCT mode FROM replays) m) ORDER BY score DESC, id",
                {}, 0);
}

std::optional<StoredRun> ReplayTable::best(std::string_view mode) const {
  auto rows = select("WHERE mode = ? ORDER BY score DESC, id LIMIT 1", mode, 0);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace hx::replay
