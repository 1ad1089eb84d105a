#pragma once
// A scene start priced in a balance ("energy", "key"): the stage buttons, retry and next stage.
// It pays only while no scene load is on its way: a second press in the same frame would pay
// again for the one start.
#include <string_view>

namespace hx {

class Engine;

namespace paid {

// Whether a press now starts: the balance covers `price` and the scene is not being left already.
[[nodiscard]] bool canStart(Engine& engine, std::string_view key, int price);
// Asks for the load of `scene` and pays `price` of `key`; a scene the game does not know costs
// nothing. Returns whether it started.
bool start(Engine& engine, std::string_view scene, std::string_view key, int price);

}  // namespace paid
}  // namespace hx
