/*
 * Gives a store test a private folder and direct access to the files in it. A test joins a name to
 * the folder to get a path, lets the store write there, then inspects or alters the file as bytes
 * or through SQL. SQL errors become exceptions, so a mistyped statement fails the test rather than
 * passing unnoticed. The folder is deleted with its object, so it has to outlive the handles
 * opened inside it.
 */
#pragma once
// Small helpers for the store tests: a scratch folder and a raw SQLite handle
// to look at (or vandalise) a store file behind the store's back.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hx::test {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place with a unique suffix, so the string must be
    // writable and holds the real path afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "hx-store-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names in the folder starting with `prefix`.
  [[nodiscard]] std::vector<std::filesystem::path> matching(const std::string& prefix) const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) {
      if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    }
    return out;
  }

 private:
  std::filesystem::path path_;
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& p) {
    if (sqlite3_open(p.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void exec(const std::string& sqlText) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sqlText.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      // Copied first, because the message belongs to SQLite and is freed on the next line.
      std::string msg = err != nullptr ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error(msg + " in: " + sqlText);
    }
  }
  // First column of every row, as text.
  std::vector<std::string> column(const std::string& sqlText) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sqlText.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::vector<std::string> out;
    while (sqlite3_step(s) == SQLITE_ROW) {
      const auto* t = sqlite3_column_text(s, 0);
      // SQLite converts numbers to text here, so an integer 9 arrives as "9"; NULL becomes "". The
      // text is copied because the pointer does not survive the next step.
      out.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
    }
    sqlite3_finalize(s);
    return out;
  }
  std::string one(const std::string& sqlText) {
    auto rows = column(sqlText);
    // No rows, a NULL and an empty text all give "".
    return rows.empty() ? std::string() : rows.front();
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace hx::test
