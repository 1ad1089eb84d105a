#include "core/paid_start.hpp"

#include "core/wallet.hpp"
#include "engine/core/engine.hpp"

namespace hx::paid {

bool canStart(Engine& engine, std::string_view key, int price) {
  return !engine.loadPending() && wallet::balance(engine.prefs(), key) >= price;
}

bool start(Engine& engine, std::string_view scene, std::string_view key, int price) {
  if (!canStart(engine, key, price)) return false;
  // The load happens after this frame, so the payment is always recorded.
  if (!engine.loadScene(scene)) return false;
  return wallet::spend(engine.prefs(), key, price);
}

}  // namespace hx::paid
