#pragma once
// A value a screen hands to itself rebuilt: a change of language rebuilds the screen in it, and
// what the player had open (a panel, a tutorial step) comes back. Kept on an object that outlives
// the load and taken once; it is no progress, so it is never stored.
#include <optional>
#include <string_view>

namespace hx {
class Engine;
}

namespace hx::ui {

void carryOver(Engine& engine, std::string_view name, int value);
// The value handed over under `name`, once; nothing when none was.
[[nodiscard]] std::optional<int> takeCarried(Engine& engine, std::string_view name);

}  // namespace hx::ui
