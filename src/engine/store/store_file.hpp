#pragma once
// One store file on disk: its table layout, loading with checks on every row,
// and writing a set of changes in one transaction.
//
// Layout (schema version 1, kept in PRAGMA user_version):
//   prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID
// kind is a StoredKind code; value holds an INTEGER, a REAL or a TEXT to match.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/prefs.hpp"
#include "engine/store/sqlite_handle.hpp"

namespace hx {

// A key's new value, or nullopt for a deletion.
using PrefChange = std::pair<std::string, std::optional<PrefValue>>;
using PrefChanges = std::vector<PrefChange>;
// The same, merged: one entry per key, the latest change wins.
using PrefChangeSet = std::map<std::string, std::optional<PrefValue>, std::less<>>;

struct LoadedPrefs {
  std::map<std::string, PrefValue, std::less<>> values;
  std::size_t dropped = 0;  // rows that could not be read as a value (tampered, foreign)
};

// Why a file could not be used.
struct StoreProblem {
  enum class Kind { None, Missing, Damaged, Newer, Unavailable };
  Kind kind = Kind::None;
  std::string detail;
  int code = 0;  // SQLite result code, when there is one
  [[nodiscard]] bool ok() const noexcept { return kind == Kind::None; }
};

struct StoreOpenSettings {
  bool readOnly = false;
  bool immutable = false;        // with readOnly: ignore locks and the WAL (read-only folders)
  bool wal = true;               // switch the file to WAL (the live store, not its backup)
  bool integrityCheck = true;    // PRAGMA integrity_check before use
  std::uint32_t maxPageCount = 0;
  int busyTimeoutMs = 2000;
};

class StoreFile {
 public:
  static constexpr std::int64_t kSchemaVersion = 1;

  StoreFile() = default;

  // Opens an existing file and makes sure it is a store of ours.
  [[nodiscard]] static StoreProblem open(const std::filesystem::path& file, const StoreOpenSettings& settings,
                                         StoreFile& out);
  // Builds an empty store beside `file` and renames it into place, so a kill never
  // leaves a half-made file under the real name.
  [[nodiscard]] static sql::Status createEmpty(const std::filesystem::path& file);

  [[nodiscard]] StoreProblem load(LoadedPrefs& out);
  // All changes in one transaction; on failure nothing of them is written.
  [[nodiscard]] sql::Status commit(const PrefChangeSet& changes);
  // A consistent copy written beside `dest` and renamed over it.
  [[nodiscard]] sql::Status backupTo(const std::filesystem::path& dest);
  [[nodiscard]] sql::Status checkpoint();
  // PRAGMA quick_check: "ok" in `verdict` when the file's structure is sound.
  [[nodiscard]] sql::Status quickCheck(std::string& verdict);

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
  [[nodiscard]] bool isOpen() const noexcept { return static_cast<bool>(db_); }

 private:
  [[nodiscard]] sql::Status writeOne(const PrefChange::first_type& key, const std::optional<PrefValue>& value);

  std::filesystem::path path_;
  sql::Db db_;
  sql::Stmt upsert_;
  sql::Stmt erase_;
};

// A path with a suffix glued on: prefs.db + ".bak" -> prefs.db.bak.
[[nodiscard]] std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);
// Makes a finished rename survive a power cut.
void syncFolderOf(const std::filesystem::path& file) noexcept;
// A name beside `base` that no other process or call uses: base.<pid>.<n>. Two games
// starting at once must never build their files under the same name.
[[nodiscard]] std::filesystem::path uniqueTempFor(const std::filesystem::path& base);
// Removes what uniqueTempFor left under `base` for processes that are gone, and the
// plain `base` itself (older versions used it); a live process keeps its own.
void removeDeadTemps(const std::filesystem::path& base) noexcept;

}  // namespace hx
