/*
 * Lets a command-line tool look at the store beside a running game: a leftover log is checked only
 * while the store's lock is free, the store is opened read-only, and a failure becomes one line on
 * stderr and a return code.
 */
#include "app/cli_store.hpp"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/store/store_lock.hpp"
#include "engine/store/store_open.hpp"

namespace hx {
namespace {

// Any failure to read the size, not just a missing file, counts as absent.
bool emptyOrAbsent(const std::filesystem::path& p) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(p, ec);
  return ec || size == 0;
}

}  // namespace

void reportLeftoverLog(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || StoreLock::held(file)) return;
  checkLeftoverLog(file);
}

// Without a log to replay, the file alone holds every value and may be read as it lies.
StoreProblem openStoreForReading(const std::filesystem::path& file, StoreFile& store) {
  StoreOpenSettings s;
  s.integrityCheck = false;
  s.readOnly = true;
  s.wal = false;
  StoreProblem p = StoreFile::open(file, s, store);
  if (p.ok() || p.kind != StoreProblem::Kind::Unavailable || !emptyOrAbsent(withSuffix(file, "-wal"))) return p;
  s.immutable = true;
  StoreProblem again = StoreFile::open(file, s, store);
  // When both tries fail, the first problem is returned, as it describes the ordinary open.
  return again.ok() ? again : p;
}

int reportStoreProblem(std::string_view tool, const std::filesystem::path& file, const StoreProblem& p) {
  std::string why = p.detail;
  if (p.kind == StoreProblem::Kind::Damaged) why += "; start the game to restore it from its backup";
  if (p.kind == StoreProblem::Kind::Newer) why = "written by a newer version of the game (" + why + ")";
  // A string_view need not end in a NUL, so its length goes along.
  std::fprintf(stderr, "%.*s: cannot use %s: %s\n", static_cast<int>(tool.size()), tool.data(), file.c_str(),
               why.c_str());
  return kStoreUnusable;
}

}  // namespace hx
