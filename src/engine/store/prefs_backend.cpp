/*
 * Saves batches of changes to the store file and refreshes its backup, on a thread of its own or,
 * in the web build, inside the caller's call. submit() and flush() queue changes; run() takes
 * them, and attempt() merges them into unsaved_, which a successful commit clears, so failed
 * changes go out with the next try. Once the thread runs, the file, unsaved_ and the backup state
 * belong to it, while m_ guards the queue, the tickets and the warning.
 */
#include "engine/store/prefs_backend.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/store/store_open.hpp"

namespace hx {
namespace {

void say(const std::string& line) { std::fputs(("prefs: " + line + "\n").c_str(), stderr); }

std::string playerWarning(const sql::Status& s) {
  // The low byte is SQLite's primary code, so extended codes land in the same case: 1032, a form
  // of SQLITE_READONLY, masks to 8.
  switch (s.code & 0xFF) {
    case SQLITE_FULL:
      return "The disk is full: progress is kept in memory and will be saved when there is room.";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "The save folder cannot be written: progress is kept in memory and saving will be retried.";
    default:
      return "Progress cannot be saved right now: it is kept in memory and saving will be retried.";
  }
}

constexpr std::chrono::seconds kMaxRetryDelay{30};

}  // namespace

PrefsBackend::PrefsBackend(std::filesystem::path path, std::optional<StoreFile> file, Settings settings)
    : path_(std::move(path)),
      maxPageCount_(settings.maxPageCount),
      backupInterval_(settings.backupInterval),
      clock_(std::move(settings.clock)),
      backupDue_(settings.backupFirst),
      file_(std::move(file)) {
  lastBackup_ = now();
  if (!file_) {
    // Opening already said so on stderr; count it as the first failed attempt.
    lastError_ = {SQLITE_CANTOPEN, "not writable"};
    // Keeps record() from reporting the trouble a second time, and lets it report when saving
    // works.
    failures_ = 1;
    degraded_ = true;
    warning_ = playerWarning(lastError_);
  }
#ifdef __EMSCRIPTEN__
  if (backupDue_) refreshBackup("at start");
#else
  // Started last, since run() uses the members set above.
  thread_ = std::thread([this] { run(); });
#endif
}

PrefsBackend::~PrefsBackend() {
#ifdef __EMSCRIPTEN__
  finish();
#else
  {
    std::lock_guard lk(m_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
#endif
}

void PrefsBackend::submit(PrefChanges changes) {
#ifdef __EMSCRIPTEN__
  if (!changes.empty()) attempt(std::move(changes));
#else
  if (changes.empty()) return;
  {
    std::lock_guard lk(m_);
    incoming_.insert(incoming_.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
  }
  wake_.notify_one();
#endif
}

void PrefsBackend::flush(PrefChanges changes) {
#ifdef __EMSCRIPTEN__
  attempt(std::move(changes));
#else
  std::unique_lock lk(m_);
  incoming_.insert(incoming_.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
  // Numbers this request; the wait ends after the attempt that covers it, whether the commit
  // worked or not.
  const std::uint64_t ticket = ++requested_;
  wake_.notify_one();
  done_.wait(lk, [&] { return served_ >= ticket; });
#endif
}

void PrefsBackend::poll() {
#ifdef __EMSCRIPTEN__
  if (retryAt_ && Clock::now() >= *retryAt_) attempt({});
#endif
}

std::string PrefsBackend::warning() const {
  std::lock_guard lk(m_);
  return warning_;
}

void PrefsBackend::setAfterFlush(std::function<void()> hook) {
  std::lock_guard lk(hookMutex_);
  afterFlush_ = std::move(hook);
}

#ifndef __EMSCRIPTEN__
void PrefsBackend::run() {
  if (backupDue_) refreshBackup("at start");
  std::unique_lock lk(m_);
  for (;;) {
    const auto ready = [&] { return stop_ || !incoming_.empty() || requested_ != served_; };
    if (retryAt_ && !unsaved_.empty()) {
      wake_.wait_until(lk, *retryAt_, ready);  // on time-out: retry what is unsaved
    } else {
      wake_.wait(lk, ready);
    }
    const bool stopping = stop_;
    PrefChanges batch = std::move(incoming_);
    incoming_.clear();
    // Read under the same lock as the batch. A flush arriving during attempt() raises requested_,
    // say from 3 to 4, while served_ becomes 3: it waits on, and ready starts another round for
    // it.
    const std::uint64_t ticket = requested_;
    lk.unlock();
    attempt(std::move(batch));
    lk.lock();
    served_ = ticket;
    done_.notify_all();
    if (stopping && incoming_.empty() && requested_ == served_) break;
  }
  lk.unlock();
  finish();
}
#endif

bool PrefsBackend::attempt(PrefChanges batch) {
  // The newer value of a key replaces an unsaved older one, so a retry cannot write stale data.
  for (auto& [key, value] : batch) unsaved_.insert_or_assign(std::move(key), std::move(value));
  if (unsaved_.empty()) return true;
  if (!file_) {
    StoreFile reopened;
    const StoreProblem p = StoreFile::open(path_, liveWriteSettings(maxPageCount_), reopened);
    if (p.ok()) {
      file_ = std::move(reopened);
    } else {
      lastError_ = {p.code != 0 ? p.code : SQLITE_CANTOPEN, p.detail};
    }
  }
  bool ok = false;
  if (file_) {
    lastError_ = file_->commit(unsaved_);
    ok = lastError_.ok();
  }
  if (ok) {
    unsaved_.clear();
    committedSinceBackup_ = true;
    {
      // Held through the call, so a replaced hook is no longer running once setAfterFlush()
      // returns.
      std::lock_guard lk(hookMutex_);
      if (afterFlush_) afterFlush_();
    }
    if (now() - lastBackup_ >= backupInterval_) refreshBackup("during play");
  }
  record(ok);
  return ok;
}

// Messages come when the state changes, so a long outage does not print a line per retry.
void PrefsBackend::record(bool ok) {
  std::lock_guard lk(m_);
  if (ok) {
    if (failures_ > 0) say(fmt::format("saving to {} works again", path_.string()));
    failures_ = 0;
    retryAt_.reset();
    warning_.clear();
    degraded_ = false;
    return;
  }
  if (failures_ == 0) {
    say(fmt::format("cannot save to {} ({}); keeping changes in memory and retrying", path_.string(),
                    lastError_.message));
  }
  ++failures_;
  // 1 s, 2 s, 4 s ... so a full disk is not hammered; any new flush retries at once.
  const auto delay = std::min(std::chrono::seconds{1L << std::min(failures_ - 1, 5u)}, kMaxRetryDelay);
  // The sixth failure gives 1 << 5 = 32 s, cut to 30; the shift stops growing there and cannot
  // overflow.
  retryAt_ = Clock::now() + delay;
  warning_ = playerWarning(lastError_);
  degraded_ = true;
}

void PrefsBackend::refreshBackup(const char* why) {
  if (!file_) return;
  backupDue_ = false;
  // Set before the check, so a refresh that fails also waits a full interval before the next one
  // during play.
  lastBackup_ = now();
  const auto bak = backupPathFor(path_);
  // A file gone bad since it was opened must not replace the good copy.
  std::string verdict;
  if (const sql::Status s = file_->quickCheck(verdict); !s.ok() || verdict != "ok") {
    say(fmt::format("{} fails its check ({}); the backup {} is left as it was", path_.string(),
                    s.ok() ? verdict : s.message, bak.string()));
    return;
  }
  if (const sql::Status s = file_->backupTo(bak); !s.ok()) {
    say(fmt::format("could not refresh the backup {} {}: {}", bak.string(), why, s.message));
    return;
  }
  // A failed check or copy returns earlier and leaves the flag as it was, so finish() can still
  // try again.
  committedSinceBackup_ = false;
}

// Runs on the writer after its loop, or in the destructor on the web. Changes still unsaved end
// with the process's memory, so they are counted on stderr.
void PrefsBackend::finish() {
  if (!unsaved_.empty()) {
    say(fmt::format("{} changed key(s) could not be saved to {}: {}", unsaved_.size(), path_.string(),
                    lastError_.message));
  }
  if (file_) {
    (void)file_->checkpoint();
    // Only a session that saved anything (and saved it all) has something new to keep.
    if (committedSinceBackup_ && unsaved_.empty()) refreshBackup("at exit");
    file_.reset();
  }
}

}  // namespace hx
