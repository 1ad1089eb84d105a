#pragma once
// The recordings, in a table of their own in the preferences file (beside the reminders): the
// best run of each mode and stage and the last ten runs; older ones go as new ones come.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/store/side_table.hpp"
#include "engine/store/sqlite_handle.hpp"
#include "replay/recording.hpp"

namespace hx::replay {

struct StoredRun {
  std::int64_t id = 0;
  std::string mode;  // modeName of the recording
  std::int32_t score = 0;
  std::uint32_t frames = 0;
  SysTime when{};
  std::string bytes;  // the recording, encoded
};

class ReplayTable {
 public:
  static constexpr int kLastRuns = 10;
  // Days whose challenge keeps its best run.
  static constexpr int kDailyDays = 7;

  // In memory only.
  ReplayTable();
  // In the preferences file; in memory, with a warning, when the file cannot take the table.
  // readOnly: lists what is there and changes nothing.
  explicit ReplayTable(const std::filesystem::path& file, bool readOnly = false);

  // Keeps the run and lets go of those neither best nor recent, in one transaction. The id, or 0.
  std::int64_t add(const Recording& r, SysTime when);
  // Newest first.
  [[nodiscard]] std::vector<StoredRun> all() const;
  [[nodiscard]] std::optional<StoredRun> get(std::int64_t id) const;
  // The best of each mode, best first.
  [[nodiscard]] std::vector<StoredRun> bests() const;
  // The best of a mode (the earliest of equal scores).
  [[nodiscard]] std::optional<StoredRun> best(std::string_view mode) const;

  [[nodiscard]] bool persistent() const noexcept { return persistent_; }
  [[nodiscard]] const std::string& warning() const noexcept { return warning_; }

 private:
  void take(SideTable t);
  [[nodiscard]] std::vector<StoredRun> select(std::string_view where, std::string_view arg, std::int64_t id) const;

  mutable sql::Db db_;
  bool persistent_ = false;
  bool readOnly_ = false;
  std::string warning_;
};

}  // namespace hx::replay
