#include "engine/store/store_open.hpp"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <system_error>

#include "engine/store/wal_check.hpp"

namespace hx {
namespace {

using Kind = StoreProblem::Kind;

void say(const std::string& line) {
  std::fputs(("prefs: " + line + "\n").c_str(), stderr);
}

std::string stamp() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y%m%dT%H%M%SZ}", now);
}

bool present(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

// Renames `file` and its WAL and shared-memory files to file.damaged-<time>[-n];
// returns the new name of the main file, or empty if it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file) {
  const std::string base = ".damaged-" + stamp();
  std::filesystem::path target = withSuffix(file, base);
  for (int n = 2; present(target) && n < 1000; ++n) target = withSuffix(file, base + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) return {};
  for (const char* side : {"-wal", "-shm"}) {
    const auto from = withSuffix(file, side);
    if (present(from)) std::filesystem::rename(from, withSuffix(target, side), ec);
  }
  syncFolderOf(file);
  return target;
}

// Copies the store and its damaged log to file.damaged-<time>[-n] and -wal, for a look by
// hand later; SQLite then replays what it can of the original. Empty if the copy failed.
std::filesystem::path copyAsideWithLog(const std::filesystem::path& file) {
  const std::string base = ".damaged-" + stamp();
  std::filesystem::path target = withSuffix(file, base);
  for (int n = 2; present(target) && n < 1000; ++n) target = withSuffix(file, base + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::copy_file(file, target, ec);
  if (!ec) std::filesystem::copy_file(withSuffix(file, "-wal"), withSuffix(target, "-wal"), ec);
  if (ec) {
    std::filesystem::remove(target, ec);
    return {};
  }
  syncFolderOf(file);
  return target;
}

}  // namespace

void checkLeftoverLog(const std::filesystem::path& file) {
  const LogCheck log = checkLog(file);
  if (log.verdict == LogCheck::Verdict::Lost) {
    say(fmt::format("the write-ahead log of {} is missing; the changes of its last session that were not yet "
                    "copied into the file ({} log frame(s)) are lost",
                    file.string(), log.committed));
  } else if (log.verdict == LogCheck::Verdict::Damaged) {
    const auto aside = copyAsideWithLog(file);
    say(fmt::format("the write-ahead log of {} is damaged: only its first {} frame(s) can be replayed{}", file.string(),
                    log.replayable,
                    aside.empty() ? "; could not keep a copy" : "; kept a copy of the store and its log as " +
                                                                     aside.string()));
  }
}

namespace {

// Leftovers of a copy or a creation cut short by a kill: never user data.
void removeStaleTemps(const std::filesystem::path& file) {
  for (const auto& tmp : {withSuffix(file, ".new"), withSuffix(file, ".tmp"), withSuffix(backupPathFor(file), ".tmp")}) {
    removeDeadTemps(tmp);
  }
}

StoreOpenSettings checkedSettings(std::uint32_t maxPageCount) {
  StoreOpenSettings s;
  s.maxPageCount = maxPageCount;
  return s;
}

struct Attempt {
  StoreProblem problem;
  StoreFile file;
  LoadedPrefs loaded;
};

Attempt openAndLoad(const std::filesystem::path& file, const StoreOpenSettings& settings) {
  Attempt a;
  a.problem = StoreFile::open(file, settings, a.file);
  if (a.problem.ok()) a.problem = a.file.load(a.loaded);
  return a;
}

enum class Restore { Done, NoBackup, Failed };

// Puts the backup in place of `file` if it is itself sound. A damaged backup is
// moved aside and counts as none; one we merely cannot read right now is Failed,
// and then nothing may start over it (its refresh would bury the good copy).
Restore restoreBackup(const std::filesystem::path& file) {
  const auto bak = backupPathFor(file);
  if (!present(bak)) return Restore::NoBackup;
  StoreOpenSettings s;
  s.wal = false;
  StoreFile backup;
  LoadedPrefs ignored;
  StoreProblem p = StoreFile::open(bak, s, backup);
  if (p.ok()) p = backup.load(ignored);
  if (!p.ok() && p.kind == Kind::Damaged) {
    const auto aside = moveAside(bak);
    if (!aside.empty()) {
      say(fmt::format("the backup {} is damaged too ({}); moved it to {}", bak.string(), p.detail, aside.string()));
      return Restore::NoBackup;
    }
  }
  const sql::Status copied = p.ok() ? backup.backupTo(file) : sql::Status{p.code, p.detail};
  if (!copied.ok()) {
    say(fmt::format("could not restore the backup {} ({}); running in memory", bak.string(), copied.message));
    return Restore::Failed;
  }
  return Restore::Done;
}

// Read what we can of a file we may not write (read-only folder, locked, odd disk).
std::optional<LoadedPrefs> readOnlyLoad(const std::filesystem::path& file) {
  for (const bool immutable : {false, true}) {
    StoreOpenSettings s;
    s.readOnly = true;
    s.immutable = immutable;
    s.wal = false;
    Attempt a = openAndLoad(file, s);
    if (a.problem.ok()) return std::move(a.loaded);
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path backupPathFor(const std::filesystem::path& file) { return withSuffix(file, ".bak"); }

StoreOpenSettings liveWriteSettings(std::uint32_t maxPageCount) {
  StoreOpenSettings s;
  s.integrityCheck = false;
  s.maxPageCount = maxPageCount;
  return s;
}

namespace {

// What the store is, decided during the opening turn. `alone`: no other game has it open, so
// its log is a leftover.
OpenedStore openDuringTurn(const std::filesystem::path& file, std::uint32_t maxPageCount, bool alone) {
  OpenedStore out;
  removeStaleTemps(file);
  if (alone && present(file)) checkLeftoverLog(file);
  const auto settings = checkedSettings(maxPageCount);
  Attempt a = openAndLoad(file, settings);

  if (a.problem.kind == Kind::Missing || a.problem.kind == Kind::Damaged) {
    std::string line;
    if (a.problem.kind == Kind::Damaged) {
      a.file = StoreFile{};
      const auto aside = moveAside(file);
      if (aside.empty()) {
        out.warning = "Your progress file is damaged and cannot be moved aside; progress will not be saved.";
        say(fmt::format("{} is damaged ({}) and could not be moved aside; running in memory", file.string(),
                        a.problem.detail));
        return out;
      }
      line = fmt::format("{} is damaged ({}); moved it to {}", file.string(), a.problem.detail, aside.string());
    }
    // A WAL without its database belongs to some other file: never replay it onto a new one.
    if (present(withSuffix(file, "-wal"))) {
      std::error_code ec;
      std::filesystem::rename(withSuffix(file, "-wal"), withSuffix(file, ".orphan-" + stamp() + "-wal"), ec);
      std::filesystem::remove(withSuffix(file, "-shm"), ec);
    }
    const bool hadBackup = present(backupPathFor(file));
    const Restore restore = restoreBackup(file);
    if (restore == Restore::Done) {
      line += (line.empty() ? fmt::format("{} was missing", file.string()) : std::string()) +
              "; restored the last backup";
    } else if (restore == Restore::NoBackup && !line.empty()) {
      line += hadBackup ? "; the backup is damaged too, starting an empty store" : "; no backup, starting an empty store";
    }
    if (!line.empty()) say(line);
    if (restore == Restore::Failed) {
      out.warning = "Your progress could not be restored; this session will not be saved.";
      return out;
    }
    if (restore == Restore::NoBackup) {
      if (sql::Status s = StoreFile::createEmpty(file); !s.ok()) {
        out.warning = "Progress cannot be saved: the save folder cannot be written.";
        say(fmt::format("cannot create {} ({}); running in memory", file.string(), s.message));
        return out;
      }
    }
    a = openAndLoad(file, settings);
  }

  switch (a.problem.kind) {
    case Kind::None:
      out.file = std::move(a.file);
      out.loaded = std::move(a.loaded);
      out.persist = true;
      out.verified = true;
      break;
    case Kind::Newer:
      // Written by a later version of the game: leave it exactly as it is.
      out.warning = "Your progress was saved by a newer version of the game; this session will not be saved.";
      say(fmt::format("{} has a newer {}; running in memory without touching it", file.string(), a.problem.detail));
      break;
    default:
      if (auto loaded = readOnlyLoad(file)) {
        out.loaded = std::move(*loaded);
        out.persist = true;
        out.warning = "Progress cannot be saved right now; the game keeps it and will try again.";
        say(fmt::format("cannot write {} ({}); keeping changes in memory and retrying", file.string(),
                        a.problem.detail));
      } else {
        // Without its contents, writing changed keys could overwrite progress we never saw.
        out.warning = "Your progress file cannot be read; this session will not be saved.";
        say(fmt::format("cannot read {} ({}); running in memory", file.string(), a.problem.detail));
      }
      break;
  }
  if (out.loaded.dropped > 0) {
    say(fmt::format("ignored {} unreadable value(s) in {}", out.loaded.dropped, file.string()));
  }
  return out;
}

}  // namespace

OpenedStore openLiveStore(const std::filesystem::path& file, std::uint32_t maxPageCount) {
  if (const auto dir = file.parent_path(); !dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // a failure shows when the store is opened
  }
  StoreClaim claim(file);
  OpenedStore out = openDuringTurn(file, maxPageCount, claim.alone());
  claim.endTurn();
  out.claim = std::move(claim);
  return out;
}

}  // namespace hx
