/*
 * Picks the language from the stored setting, fills "{}" patterns and chooses which plural row a
 * count takes.
 */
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
    // When the arguments run out, a later "{}" is copied as it stands; spare arguments are
    // dropped.
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && next != args.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::size_t pluralForm(long long n, Lang lang) noexcept {
  if (n < 0) n = -n;
  if (lang != Lang::Ru) return n == 1 ? 0 : 2;
  const long long d = n % 10, h = n % 100;
  // 11 to 14 read as many whatever their last digit: 21 gives 0 and 22 gives 1, but 11 and 12 give
  // 2.
  if (d == 1 && h != 11) return 0;
  if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return 1;
  return 2;
}

}  // namespace hx::ui
