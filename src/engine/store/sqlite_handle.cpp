#include "engine/store/sqlite_handle.hpp"

#include <sqlite3.h>

#include <mutex>

namespace hx::sql {
namespace {

// Our stores are a few pages each, but SQLite's defaults prime every connection's page cache
// with 20 pages and give it 48 KB of lookaside slots up front: about 135 KB a connection that a
// store never fills. Pages are then allocated as they are read, and small allocations go to the
// allocator like any other.
void keepConnectionsSmall() {
  static std::once_flag once;
  // Only before SQLite starts; once it has, this is refused and the defaults stay.
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

}  // namespace

bool Status::damaged() const noexcept {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Stmt::~Stmt() { sqlite3_finalize(s_); }

Stmt& Stmt::operator=(Stmt&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(s_);
    s_ = o.s_;
    o.s_ = nullptr;
  }
  return *this;
}

void Stmt::bind(int i, std::int64_t v) { sqlite3_bind_int64(s_, i, v); }
void Stmt::bind(int i, double v) { sqlite3_bind_double(s_, i, v); }
void Stmt::bind(int i, std::string_view v) {
  sqlite3_bind_text64(s_, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
void Stmt::bindNull(int i) { sqlite3_bind_null(s_, i); }
int Stmt::step() { return sqlite3_step(s_); }
void Stmt::reset() {
  sqlite3_reset(s_);
  sqlite3_clear_bindings(s_);
}

Db::~Db() { close(); }

Db& Db::operator=(Db&& o) noexcept {
  if (this != &o) {
    close();
    db_ = o.db_;
    o.db_ = nullptr;
  }
  return *this;
}

void Db::close() {
  if (db_ != nullptr) {
    // Statements are owned by their callers and finalized first; v2 copes if one is late.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

Status Db::open(const std::string& name, int flags, Db& out) {
  out.close();
  keepConnectionsSmall();
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
  out.db_ = handle;
  if (rc != SQLITE_OK) {
    Status s{rc, handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)};
    out.close();
    return s;
  }
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
  return {};
}

Status Db::statusOf(int code) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return {};
  return {code, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
}

Status Db::lastError() const { return statusOf(sqlite3_errcode(db_)); }

Status Db::exec(const char* sqlText) { return statusOf(sqlite3_exec(db_, sqlText, nullptr, nullptr, nullptr)); }

Status Db::prepare(std::string_view sqlText, Stmt& out) {
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v3(db_, sqlText.data(), static_cast<int>(sqlText.size()),
                                    SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  out = Stmt{s};
  return statusOf(rc);
}

Status Db::queryInt(const char* sqlText, std::int64_t& out) {
  Stmt s;
  if (Status st = prepare(sqlText, s); !st.ok()) return st;
  const int rc = s.step();
  if (rc == SQLITE_ROW) {
    out = sqlite3_column_int64(s.get(), 0);
    return {};
  }
  return rc == SQLITE_DONE ? Status{SQLITE_ERROR, "no result"} : statusOf(rc);
}

Status Db::queryText(const char* sqlText, std::string& out) {
  Stmt s;
  if (Status st = prepare(sqlText, s); !st.ok()) return st;
  const int rc = s.step();
  if (rc == SQLITE_ROW) {
    const auto* t = sqlite3_column_text(s.get(), 0);
    out.assign(t != nullptr ? reinterpret_cast<const char*>(t) : "",
               static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
    return {};
  }
  return rc == SQLITE_DONE ? Status{SQLITE_ERROR, "no result"} : statusOf(rc);
}

std::string fileUri(const std::filesystem::path& file, std::string_view query) {
  // Percent-encode everything that is not plainly safe in a URI path.
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (safe) {
      uri += static_cast<char>(c);
    } else {
      static constexpr char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 0xF];
    }
  }
  if (!query.empty()) {
    uri += '?';
    uri += query;
  }
  return uri;
}

}  // namespace hx::sql
