#include "engine/store/store_file.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include <atomic>
#include <charconv>

#include "engine/store/pref_value.hpp"

namespace hx {
namespace {

// load and readValue address these columns by position (0 key, 1 kind, 2 value), and open prepares
// the same text to test the table's layout.
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
// The kind is replaced along with the value, so a key that changes from Int to Text cannot keep
// its old kind.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

// Expects a failed status: anything that is not damage, an OK status included, comes out as
// Unavailable.
StoreProblem problemOf(const sql::Status& s, std::string_view what) {
  StoreProblem p;
  p.kind = s.damaged() ? StoreProblem::Kind::Damaged : StoreProblem::Kind::Unavailable;
  p.detail = std::string(what) + ": " + s.message;
  p.code = s.code;
  return p;
}

// For trouble found by our own checks, where SQLite itself reported no error; it gets
// SQLITE_CORRUPT as its code.
StoreProblem damaged(std::string detail) { return {StoreProblem::Kind::Damaged, std::move(detail), SQLITE_CORRUPT}; }

// Integrity reports run to many lines; the first names the trouble well enough.
std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  // A report may open with a "*** in database main ***" heading, which says nothing about the
  // trouble, so the line after it is used.
  if (line.starts_with("*** in database") && text.find('\n') != std::string::npos) {
    const auto next = text.find('\n') + 1;
    line = text.substr(next, text.find('\n', next) - next);
  }
  return line.size() > 160 ? line.substr(0, 160) + "..." : line;
}

// The view points into SQLite's own memory and ends with the next step, reset or finalize, so copy
// what must last. The text is fetched before its byte count, so that the count belongs to the
// UTF-8 form. NULL gives an empty view.
std::string_view columnText(sqlite3_stmt* s, int col) {
  const auto* t = sqlite3_column_text(s, col);
  if (t == nullptr) return {};
  return {reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, col))};
}

// One row as a value; false if anything about it is off.
bool readValue(sqlite3_stmt* s, PrefValue& out) {
  // SQLite would convert silently: a text "abc" read as an integer gives 0. The stored type is
  // therefore tested before the value is read, here and in each case below.
  if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
  const auto kind = prefKindFromCode(sqlite3_column_int64(s, 1));
  if (!kind) return false;
  const int type = sqlite3_column_type(s, 2);
  switch (*kind) {
    case PrefKind::Int: {
      if (type != SQLITE_INTEGER) return false;
      const std::int64_t v = sqlite3_column_int64(s, 2);
      // Tested before the cast: 2147483648 is one too many for 32 bits and rejects the row instead
      // of wrapping to a negative number.
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
      out.emplace<std::int32_t>(static_cast<std::int32_t>(v));
      return true;
    }
    case PrefKind::Float: {
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
      const double v = sqlite3_column_double(s, 2);
      // A finite double can still be too large for a float: 1e39 is above the limit of about
      // 3.4e38, and casting it would be undefined.
      if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
      out.emplace<float>(static_cast<float>(v));
      return true;
    }
    case PrefKind::Text: {
      if (type != SQLITE_TEXT) return false;
      const std::string_view t = columnText(s, 2);
      if (!isValidUtf8(t)) return false;
      out.emplace<std::string>(t);
      return true;
    }
  }
  return false;
}

void removeQuietly(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::remove(p, ec);
}

void removeWithSidecars(const std::filesystem::path& p) {
  // The empty suffix is the file itself. The sidecars go too, because SQLite could apply a
  // leftover journal or WAL to a new database of the same name.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) removeQuietly(withSuffix(p, suffix));
}

// Puts a finished new store under its real name unless a file is there already: another
// process that got there first made it, and its file (with whatever it wrote since) wins.
// A hard link never replaces; where the file system has none, a rename does, after a check.
sql::Status publishNew(const std::filesystem::path& fresh, const std::filesystem::path& file) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  // After a successful link the file has both names, so createEmpty still has to remove the
  // temporary one. EEXIST counts as success because a store is in place, only not ours.
  if (::link(fresh.c_str(), file.c_str()) == 0 || errno == EEXIST) return {};
  // These codes mean that hard links cannot be used here, and lead on to the rename below; any
  // other error is a real failure.
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS && errno != EXDEV) {
    return {SQLITE_CANTOPEN, std::string("cannot move the new store into place: ") + std::strerror(errno)};
  }
#endif
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return {};
  std::filesystem::rename(fresh, file, ec);
  if (ec) return {SQLITE_CANTOPEN, "cannot move the new store into place: " + ec.message()};
  return {};
}

}  // namespace

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path out = file;
  out += std::string(suffix);
  return out;
}

void syncFolderOf(const std::filesystem::path& file) noexcept {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  // A rename or link changes the folder's entry, not the file's content, so it is the folder that
  // gets synced. This is best effort: a failure is not reported.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  (void)file;
#endif
}

std::filesystem::path uniqueTempFor(const std::filesystem::path& base) {
  // Shared by all threads of the process. With pid 4242, successive calls for prefs.db.new give
  // prefs.db.new.4242.0 and then prefs.db.new.4242.1.
  static std::atomic<unsigned> counter{0};
#ifndef _WIN32
  const long pid = static_cast<long>(::getpid());
#else
  const long pid = 0;
#endif
  return withSuffix(base, fmt::format(".{}.{}", pid, counter.fetch_add(1)));
}

void removeDeadTemps(const std::filesystem::path& base) noexcept {
  removeWithSidecars(base);
  std::error_code ec;
  std::filesystem::path dir = base.parent_path();
  if (dir.empty()) dir = ".";
  const std::string prefix = base.filename().string() + ".";
  // Collected first and removed after the loop, so the folder does not change while it is being
  // walked.
  std::vector<std::filesystem::path> dead;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    long pid = 0;
    const auto [ptr, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // Takes only names with a positive pid and a dot after the prefix: "4242.0" and
    // "4242.0-journal" both give 4242, "old" is skipped. If the digits run to the end, ptr meets
    // the terminating null of name, which is not a dot.
    if (err != std::errc{} || ptr == rest.data() || *ptr != '.' || pid <= 0) continue;
#ifndef _WIN32
    // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves that
    // it is gone; EPERM means it runs under another user.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
#endif
    dead.push_back(it->path());
  }
  for (const auto& p : dead) removeQuietly(p);
}

StoreProblem StoreFile::open(const std::filesystem::path& file, const StoreOpenSettings& settings, StoreFile& out) {
  out = StoreFile{};
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // Only a name that leads nowhere is a missing file; a loop of links or a folder we may not
  // enter is a file we cannot get at.
  if (ec && status.type() != std::filesystem::file_type::not_found) {
    return {StoreProblem::Kind::Unavailable, ec.message(), SQLITE_CANTOPEN};
  }
  if (!std::filesystem::exists(status)) return {StoreProblem::Kind::Missing, "no file", 0};
  if (!std::filesystem::is_regular_file(status)) {
    return {StoreProblem::Kind::Unavailable, "not a regular file", SQLITE_CANTOPEN};
  }
  // SQLite takes an empty file for a new database; ours are never empty once made.
  if (std::filesystem::file_size(file, ec) == 0 && !ec) return damaged("empty file");

  std::string query;
  if (settings.readOnly) query = settings.immutable ? "mode=ro&immutable=1" : "mode=ro";
  const int flags = settings.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  sql::Db db;
  if (sql::Status s = sql::Db::open(sql::fileUri(file, query), flags, db); !s.ok()) return problemOf(s, "open");
  sqlite3_busy_timeout(db.get(), settings.busyTimeoutMs);

  if (settings.integrityCheck) {
    std::string verdict;
    if (sql::Status s = db.queryText("PRAGMA integrity_check", verdict); !s.ok()) return problemOf(s, "check");
    if (verdict != "ok") return damaged("integrity check: " + firstLine(verdict));
  }
  std::int64_t version = 0;
  if (sql::Status s = db.queryInt("PRAGMA user_version", version); !s.ok()) return problemOf(s, "version");
  if (version > kSchemaVersion) {
    return {StoreProblem::Kind::Newer, "schema version " + std::to_string(version), 0};
  }
  if (version < 1) return damaged("not a preferences store");
  {
    sql::Stmt probe;
    if (sql::Status s = db.prepare(kSelectAll, probe); !s.ok()) {
      if ((s.code & 0xFF) == SQLITE_ERROR) return damaged("unexpected layout: " + s.message);
      return problemOf(s, "layout");
    }
  }
  // Only now that the file is known to be ours may anything in it change.
  if (settings.wal && !settings.readOnly) {
#ifdef __EMSCRIPTEN__
    // No shared memory in the browser's file system: WAL works only with the file
    // locked for us alone, which is all there is on the web anyway.
    if (sql::Status s = db.exec("PRAGMA locking_mode=EXCLUSIVE"); !s.ok()) return problemOf(s, "locking mode");
#endif
    // Where WAL is not to be had the rollback journal keeps commits just as atomic;
    // only readers in other processes wait a little longer.
    std::string mode;
    if (sql::Status s = db.queryText("PRAGMA journal_mode=WAL", mode); !s.ok()) return problemOf(s, "journal mode");
    // FULL: each commit reaches the disk, so a power cut costs at most the flush in flight.
    if (sql::Status s = db.exec("PRAGMA synchronous=FULL; PRAGMA journal_size_limit=1048576"); !s.ok()) {
      return problemOf(s, "setup");
    }
  }
  if (settings.maxPageCount > 0) {
    const std::string pragma = "PRAGMA max_page_count=" + std::to_string(settings.maxPageCount);
    std::int64_t ignored = 0;
    (void)db.queryInt(pragma.c_str(), ignored);
  }
  sql::Stmt upsert;
  sql::Stmt erase;
  if (!settings.readOnly) {
    if (sql::Status s = db.prepare(kUpsert, upsert); !s.ok()) return problemOf(s, "prepare");
    if (sql::Status s = db.prepare(kErase, erase); !s.ok()) return problemOf(s, "prepare");
  }
  out.db_ = std::move(db);
  out.upsert_ = std::move(upsert);
  out.erase_ = std::move(erase);
  out.path_ = file;
  return {};
}

sql::Status StoreFile::createEmpty(const std::filesystem::path& file) {
  const auto fresh = uniqueTempFor(withSuffix(file, ".new"));
  removeWithSidecars(fresh);
  {
    sql::Db db;
    if (sql::Status s = sql::Db::open(sql::fileUri(fresh), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db); !s.ok()) {
      return s;
    }
    // The table and the version number are committed together, so no file can claim version 1
    // without having the table.
    sql::Status s = db.exec(
        "PRAGMA synchronous=FULL;"
        "BEGIN;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version=1;"
        "COMMIT;");
    if (!s.ok()) {
      db.close();
      removeWithSidecars(fresh);
      return s;
    }
  }
  if (sql::Status s = publishNew(fresh, file); !s.ok()) {
    removeWithSidecars(fresh);
    return s;
  }
  // Drops the second name after a link, or our unused store if another process was first; after a
  // rename there is nothing left to remove.
  removeWithSidecars(fresh);
  syncFolderOf(file);
  return {};
}

StoreProblem StoreFile::load(LoadedPrefs& out) {
  out = LoadedPrefs{};
  sql::Stmt s;
  if (sql::Status st = db_.prepare(kSelectAll, s); !st.ok()) return problemOf(st, "read");
  int rc = 0;
  while ((rc = s.step()) == SQLITE_ROW) {
    sqlite3_stmt* row = s.get();
    PrefValue value;
    const bool keyOk = sqlite3_column_type(row, 0) == SQLITE_TEXT && isValidUtf8(columnText(row, 0));
    if (keyOk && readValue(row, value)) {
      // The key is copied here because its view ends with the next step.
      out.values.insert_or_assign(std::string(columnText(row, 0)), std::move(value));
    } else {
      // A bad row is only counted, so it does not cost the user the good ones.
      ++out.dropped;
    }
  }
  // When reading breaks off midway, out still holds the rows read so far; the result tells whether
  // the load was complete.
  if (rc != SQLITE_DONE) return problemOf(db_.statusOf(rc), "read");
  return {};
}

sql::Status StoreFile::writeOne(const std::string& key, const std::optional<PrefValue>& value) {
  sql::Stmt& st = value ? upsert_ : erase_;
  st.bind(1, std::string_view(key));
  if (value) {
    st.bind(2, static_cast<std::int64_t>(storedKind(kindOf(*value))));
    if (const auto* i = std::get_if<std::int32_t>(&*value)) {
      st.bind(3, static_cast<std::int64_t>(*i));
    } else if (const auto* f = std::get_if<float>(&*value)) {
      // A NaN or infinity has no place in the file; it reads back as absent.
      if (std::isfinite(*f)) {
        st.bind(3, static_cast<double>(*f));
      } else {
        // readValue rejects NULL for a Float, so the next load counts this row as dropped.
        st.bindNull(3);
      }
    } else {
      st.bind(3, std::string_view(std::get<std::string>(*value)));
    }
  }
  const int rc = st.step();
  // The status is taken before reset makes further calls on the connection. The reset itself is
  // needed on failure too, as SQLite refuses to bind to a statement still in progress.
  sql::Status result = db_.statusOf(rc);
  st.reset();
  return result;
}

sql::Status StoreFile::commit(const PrefChangeSet& changes) {
  if (!db_) return {SQLITE_MISUSE, "store not open"};
  // IMMEDIATE takes the write lock up front, so a busy peer is waited for here
  // (busy timeout) instead of failing half way.
  if (sql::Status s = db_.exec("BEGIN IMMEDIATE"); !s.ok()) return s;
  sql::Status failure;
  for (const auto& [key, value] : changes) {
    failure = writeOne(key, value);
    if (!failure.ok()) break;
  }
  if (failure.ok()) failure = db_.exec("COMMIT");
  // On some errors, such as a full disk, SQLite may already have rolled back, and autocommit is on
  // again. Otherwise the transaction is still open and would make the next BEGIN fail. The first
  // error is kept for the caller.
  if (!failure.ok() && sqlite3_get_autocommit(db_.get()) == 0) (void)db_.exec("ROLLBACK");
  return failure;
}

sql::Status StoreFile::backupTo(const std::filesystem::path& dest) {
  const auto tmp = uniqueTempFor(withSuffix(dest, ".tmp"));
  removeWithSidecars(tmp);
  sql::Status result;
  {
    sql::Db out;
    result = sql::Db::open(sql::fileUri(tmp), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, out);
    if (result.ok()) {
      sqlite3_backup* b = sqlite3_backup_init(out.get(), "main", db_.get(), "main");
      if (b == nullptr) {
        result = out.lastError();
      } else {
        // -1 copies all pages in a single step, so no write can fall between two parts of the
        // copy.
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        result = rc == SQLITE_DONE ? sql::Status{} : out.statusOf(rc);
      }
    }
    // The copy carries the live file's WAL flag; a backup should be one plain file.
    if (result.ok()) {
      std::string mode;
      result = out.queryText("PRAGMA journal_mode=DELETE", mode);
    }
  }
  if (result.ok()) {
    std::error_code ec;
    // The connection to the copy is closed by now. Until this rename succeeds, the previous backup
    // stays untouched under its name.
    std::filesystem::rename(tmp, dest, ec);
    if (ec) result = {SQLITE_CANTOPEN, "cannot move the backup into place: " + ec.message()};
  }
  if (!result.ok()) {
    removeWithSidecars(tmp);
  } else {
    syncFolderOf(dest);
  }
  return result;
}

// An OK status only means that the check ran; the caller must still compare verdict with "ok".
sql::Status StoreFile::quickCheck(std::string& verdict) {
  if (!db_) return {SQLITE_MISUSE, "store not open"};
  return db_.queryText("PRAGMA quick_check", verdict);
}

sql::Status StoreFile::checkpoint() {
  // A closed store has nothing to move out of a WAL, so this is a success here, unlike in commit
  // and quickCheck.
  if (!db_) return {};
  // TRUNCATE copies the whole WAL into the main file and cuts it to zero length, waiting for other
  // users up to the busy timeout.
  return db_.statusOf(sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

}  // namespace hx
