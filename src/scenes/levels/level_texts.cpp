/*
 * Picks the Russian or English half of a text pair and returns it as std::string.
 */
#include "scenes/levels/level_texts.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx::levels {

std::string say(const Engine& e, Text t) {
  return std::string(e.prefs().getString(keys::lang) == "ru" ? t.ru : t.en);
}

}  // namespace hx::levels
