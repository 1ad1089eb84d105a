#pragma once
// A look at the write-ahead log a killed game left beside its store, before SQLite opens
// it: SQLite replays only the log's sound beginning and drops the rest without a word,
// and a log that went missing takes the last changes with it just as quietly.
#include <cstdint>
#include <filesystem>

namespace hx {

struct LogCheck {
  enum class Verdict { Sound, Damaged, Lost };
  Verdict verdict = Verdict::Sound;
  // Frames SQLite will replay, and frames the last writer had committed (from the
  // shared-memory index), when known.
  std::uint32_t replayable = 0;
  std::uint32_t committed = 0;
};

// `file` is the main store file; looks at file-wal and file-shm and changes nothing.
[[nodiscard]] LogCheck checkLog(const std::filesystem::path& file);

}  // namespace hx
