#pragma once
// Thin RAII over the SQLite C interface: a connection, a prepared statement, and
// the few calls the store makes. Errors come back as values, never as exceptions.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hx::sql {

// Outcome of one call: the SQLite result code and its message.
struct Status {
  int code = 0;  // SQLITE_OK
  std::string message;
  [[nodiscard]] bool ok() const noexcept { return code == 0; }
  // The file itself is bad (not a database, corrupt), as opposed to the disk,
  // the folder or another process being in the way.
  [[nodiscard]] bool damaged() const noexcept;
};

class Stmt {
 public:
  Stmt() = default;
  explicit Stmt(sqlite3_stmt* s) noexcept : s_(s) {}
  ~Stmt();
  Stmt(Stmt&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
  Stmt& operator=(Stmt&& o) noexcept;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  [[nodiscard]] sqlite3_stmt* get() const noexcept { return s_; }
  [[nodiscard]] explicit operator bool() const noexcept { return s_ != nullptr; }

  void bind(int i, std::int64_t v);
  void bind(int i, double v);
  void bind(int i, std::string_view v);
  void bindNull(int i);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  void reset();

 private:
  sqlite3_stmt* s_ = nullptr;
};

class Db {
 public:
  Db() = default;
  ~Db();
  Db(Db&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
  Db& operator=(Db&& o) noexcept;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // flags: SQLITE_OPEN_* (URI names are always allowed).
  [[nodiscard]] static Status open(const std::string& name, int flags, Db& out);

  [[nodiscard]] sqlite3* get() const noexcept { return db_; }
  [[nodiscard]] explicit operator bool() const noexcept { return db_ != nullptr; }
  void close();

  [[nodiscard]] Status exec(const char* sqlText);
  [[nodiscard]] Status prepare(std::string_view sqlText, Stmt& out);
  // First column of the first row of a one-value query (PRAGMAs).
  [[nodiscard]] Status queryInt(const char* sqlText, std::int64_t& out);
  [[nodiscard]] Status queryText(const char* sqlText, std::string& out);
  [[nodiscard]] Status lastError() const;
  [[nodiscard]] Status statusOf(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

// A URI naming a file, so that flags such as mode=ro can be added.
[[nodiscard]] std::string fileUri(const std::filesystem::path& file, std::string_view query = {});

}  // namespace hx::sql
