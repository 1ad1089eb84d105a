#pragma once
// Opening the live store at start-up: damaged files are moved aside (never
// deleted), the last good backup comes back, and a folder we cannot write to
// still lets the game start with what it could read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/store_claim.hpp"
#include "engine/store/store_file.hpp"

namespace hx {

struct OpenedStore {
  // The file, open for writing. Empty when it could only be read or not at all.
  std::optional<StoreFile> file;
  // The values were read, so writing changed keys later is safe: the writer
  // retries opening for writing on each flush.
  bool persist = false;
  // The file passed its integrity check just now: a good moment to refresh the backup.
  bool verified = false;
  LoadedPrefs loaded;
  // One line for the player, empty when all is well.
  std::string warning;
  // Held for as long as the store may be written from here.
  StoreClaim claim;
};

[[nodiscard]] std::filesystem::path backupPathFor(const std::filesystem::path& file);

// What a killed session left in its write-ahead log, said on stderr before SQLite silently drops
// any of it; a damaged log is first copied aside with its store. Only for a store nobody else has
// open: a running game's log is not a leftover.
void checkLeftoverLog(const std::filesystem::path& file);

[[nodiscard]] OpenedStore openLiveStore(const std::filesystem::path& file, std::uint32_t maxPageCount);

// Settings the live store is opened with once its contents are known (writer re-opens).
[[nodiscard]] StoreOpenSettings liveWriteSettings(std::uint32_t maxPageCount);

}  // namespace hx
