#pragma once
// How the command-line tools open the store, and how they say it cannot be used. They work
// beside a running game: they take no lock of it, and look at its log only when no game runs.
#include <filesystem>
#include <string_view>

#include "engine/store/store_file.hpp"

namespace hx {

inline constexpr int kStoreUnusable = 3;

// Says on stderr what a killed game left in the store's log, and keeps a copy of a damaged one,
// as the game would at its next start: opening the store, even to read, replays what it can of
// the log and rewrites its index, so the game could no longer tell.
void reportLeftoverLog(const std::filesystem::path& file);
// Read-only: a full disk or a read-only folder must not stop a look.
[[nodiscard]] StoreProblem openStoreForReading(const std::filesystem::path& file, StoreFile& store);
// "<tool>: cannot use FILE: why" on stderr; returns kStoreUnusable.
int reportStoreProblem(std::string_view tool, const std::filesystem::path& file, const StoreProblem& p);

}  // namespace hx
