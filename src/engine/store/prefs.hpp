#pragma once
// The preferences store: the one home of the player's progress.
// Reads and writes hit memory only; a writer thread persists changed keys behind.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hx {

enum class PrefKind { Int, Float, Text };
using PrefValue = std::variant<std::int32_t, float, std::string>;

[[nodiscard]] PrefKind kindOf(const PrefValue& v) noexcept;

class PrefsBackend;  // persistence behind the map (SQLite file, or none)

struct PrefsOptions {
  // Longest time a change waits in memory before pump() hands it to the writer.
  std::chrono::milliseconds flushInterval{250};
  // Cap on the file's size in database pages, 0 for none: a quota against runaway
  // growth, and how tests make the disk look full.
  std::uint32_t maxPageCount = 0;
  // Longest time between two refreshes of the backup while the game writes; it is also
  // refreshed when the store opens sound and when it closes.
  std::chrono::milliseconds backupInterval{std::chrono::minutes{3}};
  // Time source of the write-behind timer and the backup's; empty means the steady clock.
  // The writer thread calls it too.
  std::function<std::chrono::steady_clock::time_point()> clock;
};

// Used from one thread, the game's; only the writer behind it has its own.
class Prefs {
 public:
  // In-memory only: nothing persists (tests, benchmarks).
  Prefs();
  // Opens (or creates) the store file; damaged files are moved aside and the
  // last good backup restored. Never throws for a bad file: it warns on stderr.
  explicit Prefs(const std::filesystem::path& file);
  Prefs(const std::filesystem::path& file, PrefsOptions options);
  ~Prefs();  // flushes synchronously
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Absent keys, and keys stored with another kind, read as the neutral value.
  [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
  [[nodiscard]] float getFloat(std::string_view key, float def = 0.0f) const;
  [[nodiscard]] std::string getString(std::string_view key, std::string_view def = {}) const;
  [[nodiscard]] bool hasKey(std::string_view key) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);

  // Call once per frame: lets the write-behind timer start a flush when due.
  // Changes are only ever taken here and in the two calls below, so the writes
  // of one frame always land in the same transaction.
  void pump();
  // Ask for the changed keys to be written now (scene load, focus loss); returns at once.
  void flushSoon();
  // Write everything changed and wait until it is on disk (exit).
  void flushNow();

  [[nodiscard]] std::map<std::string, PrefValue, std::less<>> snapshot() const;
  // Keys changed since the last hand-over to the writer (debug overlay, tests).
  [[nodiscard]] std::size_t pendingChanges() const noexcept;
  // True while the last write attempt failed (full disk, read-only folder).
  [[nodiscard]] bool degraded() const noexcept;
  // One line for the player when the store cannot persist, empty otherwise.
  [[nodiscard]] std::string warning() const;
  // Called on the flushing thread after each successful commit (the web build
  // uses it to sync the browser's storage). The hook must not call setAfterFlush.
  void setAfterFlush(std::function<void()> hook);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The default file: $XDG_DATA_HOME/<folder>/prefs.db (or ~/.local/share/<folder>/...).
[[nodiscard]] std::filesystem::path defaultStorePath(std::string_view folder);

}  // namespace hx
