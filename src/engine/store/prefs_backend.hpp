#pragma once
// The persistence behind the in-memory map: receives batches of changed keys
// captured on the game thread and writes them, one transaction per flush, on its
// own thread (on the web, synchronously on the calling thread).
//
// Batches are only ever taken between frames (pump, flushSoon, flushNow), never by
// this thread, so the writes of one frame always share a transaction.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "engine/store/store_file.hpp"

namespace hx {

class PrefsBackend {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    // Copy the file to its backup first thing, off the game thread (it was just checked).
    bool backupFirst = false;
    std::uint32_t maxPageCount = 0;
    // A damaged file is restored from the backup, so it is refreshed this often while
    // commits succeed, and at a clean close: a restore then costs minutes, not a session.
    std::chrono::milliseconds backupInterval{std::chrono::minutes{3}};
    std::function<Clock::time_point()> clock;  // empty: the steady clock
  };

  // `file` may be empty: the writer then tries to open `path` for writing on each
  // flush (a folder that was read-only at start).
  PrefsBackend(std::filesystem::path path, std::optional<StoreFile> file, Settings settings);
  ~PrefsBackend();  // writes what is left, then closes the file
  PrefsBackend(const PrefsBackend&) = delete;
  PrefsBackend& operator=(const PrefsBackend&) = delete;

  // Hands a batch over and returns at once.
  void submit(PrefChanges changes);
  // Hands a batch over and waits until a write attempt that includes it is over.
  void flush(PrefChanges changes);
  // Web build: retries a failed write when its time has come. No-op with a thread.
  void poll();

  [[nodiscard]] bool degraded() const noexcept { return degraded_.load(std::memory_order_relaxed); }
  [[nodiscard]] std::string warning() const;
  void setAfterFlush(std::function<void()> hook);

 private:
#ifndef __EMSCRIPTEN__
  void run();
#endif
  // Merges `batch` into the unsaved set and tries to commit it. Writer side only.
  bool attempt(PrefChanges batch);
  void record(bool ok);
  // Copies the file to its backup if it passes a quick check; `why` goes into a failure line.
  void refreshBackup(const char* why);
  void finish();
  [[nodiscard]] Clock::time_point now() const { return clock_ ? clock_() : Clock::now(); }

  const std::filesystem::path path_;
  const std::uint32_t maxPageCount_;
  const std::chrono::milliseconds backupInterval_;
  const std::function<Clock::time_point()> clock_;
  bool backupDue_;
  bool committedSinceBackup_ = false;
  Clock::time_point lastBackup_;

  // Writer side only.
  std::optional<StoreFile> file_;
  PrefChangeSet unsaved_;  // kept until a commit succeeds
  sql::Status lastError_;

  mutable std::mutex m_;
#ifndef __EMSCRIPTEN__
  std::condition_variable wake_;
  std::condition_variable done_;
  PrefChanges incoming_;
  std::uint64_t requested_ = 0;  // flush() tickets handed out
  std::uint64_t served_ = 0;     // tickets whose attempt is over
  bool stop_ = false;
#endif
  unsigned failures_ = 0;
  std::optional<Clock::time_point> retryAt_;
  std::string warning_;
  std::atomic<bool> degraded_{false};

  std::mutex hookMutex_;
  std::function<void()> afterFlush_;

#ifndef __EMSCRIPTEN__
  std::thread thread_;  // last: starts once everything above exists
#endif
};

}  // namespace hx
