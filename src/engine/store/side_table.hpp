#pragma once
// A table of the program's own in the preferences file (reminders, recordings), on a
// connection of its own beside the store's. In memory, with a warning, when the file cannot
// take it: the game goes on and only that session keeps the rows.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/sqlite_handle.hpp"

namespace hx {

struct SideTable {
  sql::Db db;
  bool persistent = false;
  bool readOnly = false;
  std::string warning;
};

// `createSql` makes the table where it is missing; `what` names the rows in the warning.
// readOnly: reads what is there and makes nothing.
[[nodiscard]] SideTable openSideTable(const std::filesystem::path& file, bool readOnly, const char* createSql,
                                      std::string_view what);
[[nodiscard]] SideTable memorySideTable(const char* createSql);

}  // namespace hx
