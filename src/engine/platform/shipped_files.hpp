#pragma once
// Files shipped with the program (its about page): found from where the program is, not from
// the folder it was started in nor from the source tree.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

// `name` in `programDir`/`installedDir` (an installed program: bin/ beside share/<program>/),
// else in `programDir` itself (a build tree); nothing when neither has it.
[[nodiscard]] std::optional<std::filesystem::path> findShipped(const std::filesystem::path& programDir,
                                                               std::string_view installedDir, std::string_view name);
// The same from the running program's own folder.
[[nodiscard]] std::optional<std::filesystem::path> findShipped(std::string_view installedDir, std::string_view name);

// A file:// address for an absolute path, with everything but unreserved characters and '/'
// percent-encoded.
[[nodiscard]] std::string fileUrl(const std::filesystem::path& absolute);

}  // namespace hx
