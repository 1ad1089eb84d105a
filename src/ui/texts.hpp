#pragma once
// Every fixed text of a screen lives in that screen's table, in English and Russian; builders
// look texts up by key and never write one out. A screen picks its language once, from the
// stored "lang", when it is built ("ru" gives Russian; anything else, or nothing, English).
//
//   enum class MenuText { Play, Levels, ..., Count };
//   inline constexpr auto kMenuTexts = ui::textTable<MenuText>({
//       {MenuText::Play, "PLAY", "ИГРАТЬ"},
//       {MenuText::Levels, "LEVELS", "УРОВНИ"},
//       ...
//   });
//   const ui::Texts t(s, kMenuTexts);
//   ui::button(s, {.name = "PlayButton", .caption = t[MenuText::Play], ...});
//
// Rows are listed in the order of the enum, ending at its `Count`, so a lookup is an index;
// a row out of place or missing fails to compile. "{}" in a text is filled by Texts::format.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/scene.hpp"

namespace hx {

class Prefs;

namespace ui {

enum class Lang { En, Ru };

// The language stored under "lang".
[[nodiscard]] Lang storedLanguage(const Prefs& p);

template <class Key>
struct Text {
  Key key;
  std::string_view en;
  std::string_view ru;
};

template <class Key, std::size_t N>
struct TextTable {
  std::array<Text<Key>, N> rows;
};

namespace detail {
// Not constexpr: reaching it while compiling a table is the error.
inline void textRowOutOfPlace() {}
}  // namespace detail

template <class Key, std::size_t N>
consteval TextTable<Key, N> textTable(const Text<Key> (&rows)[N]) {
  static_assert(N == static_cast<std::size_t>(Key::Count), "one row per key, up to Count");
  TextTable<Key, N> table{};
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].key) != i) detail::textRowOutOfPlace();
    table.rows[i] = rows[i];
  }
  return table;
}

// Replaces each "{}" in turn by the next argument.
[[nodiscard]] std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The form a count takes: 0 one, 1 a few, 2 many. English has no "few" of its own: it reads as many.
[[nodiscard]] std::size_t pluralForm(long long n, Lang lang) noexcept;

// One screen's texts in the language picked when the screen was built.
template <class Key, std::size_t N>
class Texts {
 public:
  Texts(const TextTable<Key, N>& table, Lang lang) : table_(&table), lang_(lang) {}
  Texts(Scene& s, const TextTable<Key, N>& table);

  [[nodiscard]] Lang lang() const noexcept { return lang_; }
  [[nodiscard]] std::string_view view(Key k) const noexcept {
    const auto i = static_cast<std::size_t>(k);
    if (i >= N) return {};
    const Text<Key>& row = table_->rows[i];
    // A Russian entry not written yet falls back to the English one.
    return lang_ == Lang::Ru && !row.ru.empty() ? row.ru : row.en;
  }
  [[nodiscard]] std::string operator[](Key k) const { return std::string(view(k)); }
  [[nodiscard]] std::string format(Key k, std::initializer_list<std::string_view> args) const {
    return fill(view(k), args);
  }
  // A unit after a count, from its three rows: one, a few, many ("1 key", "2 ключа", "5 ключей").
  [[nodiscard]] std::string_view plural(long long n, const std::array<Key, 3>& forms) const noexcept {
    return view(forms[pluralForm(n, lang_)]);
  }

 private:
  const TextTable<Key, N>* table_;
  Lang lang_;
};

[[nodiscard]] Lang sceneLanguage(Scene& s);

template <class Key, std::size_t N>
Texts<Key, N>::Texts(Scene& s, const TextTable<Key, N>& table) : Texts(table, sceneLanguage(s)) {}

}  // namespace ui
}  // namespace hx
