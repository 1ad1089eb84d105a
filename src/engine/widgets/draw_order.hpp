#pragma once
// The order in which visible things are drawn; input hit-tests it back to front.
#include <vector>

namespace hx {

class Engine;
class Component;

// Live sprites and widgets of the kept and the active scene: world sprites first, then
// the canvas, each by `order` and then depth-first through the hierarchy.
[[nodiscard]] std::vector<Component*> drawList(Engine& engine);

}  // namespace hx
