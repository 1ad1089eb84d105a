/*
 * Opens a table on its own SQLite connection, falling back to a private in-memory database when
 * the file is missing or refuses.
 */
#include "engine/store/side_table.hpp"

#include <sqlite3.h>

namespace hx {

// If the open or createSql fails, db stays null and no warning is set, so callers must test db.
SideTable memorySideTable(const char* createSql) {
  SideTable t;
  sql::Db db;
  if (!sql::Db::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db).ok()) return t;
  if (!db.exec(createSql).ok()) return t;
  t.db = std::move(db);
  return t;
}

SideTable openSideTable(const std::filesystem::path& file, bool readOnly, const char* createSql,
                        std::string_view what) {
  const std::string name(what);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    SideTable t = memorySideTable(createSql);
    if (!readOnly) t.warning = name + ": no preferences file; " + name + " last this session only";
    return t;
  }
  sql::Db db;
  // Without SQLITE_OPEN_CREATE on purpose: a file made here would have user_version 0, which
  // StoreFile::open reports as damaged.
  sql::Status s = sql::Db::open(sql::fileUri(file), readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, db);
  if (s.ok()) {
    // Lets createSql wait up to 2000 ms for a lock, such as during a store commit.
    sqlite3_busy_timeout(db.get(), 2000);
    if (!readOnly) s = db.exec(createSql);
  }
  if (!s.ok()) {
    SideTable t = memorySideTable(createSql);
    t.warning = name + ": cannot keep them in the preferences file (" + s.message + "); this session only";
    return t;
  }
  SideTable t;
  t.db = std::move(db);
  t.persistent = true;
  t.readOnly = readOnly;
  return t;
}

}  // namespace hx
