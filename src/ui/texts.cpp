#include "ui/texts.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx::ui {

Lang storedLanguage(const Prefs& p) { return p.getString(keys::lang) == "ru" ? Lang::Ru : Lang::En; }

Lang sceneLanguage(Scene& s) { return storedLanguage(s.engine().prefs()); }

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && next != args.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace hx::ui
