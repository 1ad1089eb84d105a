/*
 * Checks the two-language text tables, first on small tables declared here and then on a real run
 * scene. The table tests build Texts straight over a constexpr table and look at column choice,
 * fallback, filling of marks and plural forms. The last test goes through stored preferences, so
 * the language has to be written before the scene is opened.
 */
#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"
#include "ui/texts.hpp"

namespace hx {
namespace {

enum class Two { A, B, Count };
// The empty Russian column of Two::B is the missing translation that the fallback cases below rely
// on.
constexpr auto kTwo = ui::textTable<Two>({{Two::A, "one {} two {}", "раз {} два {}"}, {Two::B, "only English", ""}});

TEST(Texts, StoredLanguagePicksTheColumnAndFallsBackToEnglish) {
  struct Case {
    const char* lang;  // nullptr: never stored
    const char* a;
    // Only the exact value "ru" picks Russian here; "RU" and an absent key both end in English.
    const char* b;
  } const cases[] = {{"ru", "раз 1 два x", "only English"},
                     {"en", "one 1 two x", "only English"},
                     {"RU", "one 1 two x", "only English"},
                     {nullptr, "one 1 two x", "only English"}};
  for (const Case& c : cases) {
    Prefs p;
    if (c.lang) p.setString(keys::lang, c.lang);
    const ui::Texts t(kTwo, ui::storedLanguage(p));
    EXPECT_EQ(t.format(Two::A, {"1", "x"}), c.a) << (c.lang ? c.lang : "-");
    EXPECT_EQ(t[Two::B], c.b) << (c.lang ? c.lang : "-");
  }
  EXPECT_EQ(ui::fill("{} and {}", {"a"}), "a and {}") << "a missing argument leaves the mark";
}

TEST(Texts, CountsTakeTheirPluralForm) {
  enum class Key { One, Few, Many, Count };
  constexpr auto table = ui::textTable<Key>({{Key::One, "key", "ключ"}, {Key::Few, "keys", "ключа"},
                                             {Key::Many, "keys", "ключей"}});
  // The order matters: one, few, many. In Russian 21 takes the first form and 22 the second, but
  // 11, 12 and 111 take the third. The sign is ignored, so -1 reads as 1.
  const std::array forms{Key::One, Key::Few, Key::Many};
  struct Case {
    long long n;
    const char* en;
    const char* ru;
  } const cases[] = {{0, "keys", "ключей"},  {1, "key", "ключ"},      {2, "keys", "ключа"},
                     {4, "keys", "ключа"},   {5, "keys", "ключей"},   {11, "keys", "ключей"},
                     {12, "keys", "ключей"}, {21, "keys", "ключ"},    {22, "keys", "ключа"},
                     {111, "keys", "ключей"}, {1000, "keys", "ключей"}, {-1, "key", "ключ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui::Texts(table, ui::Lang::En).plural(c.n, forms), c.en) << c.n;
    EXPECT_EQ(ui::Texts(table, ui::Lang::Ru).plural(c.n, forms), c.ru) << c.n;
  }
}

// The language is read once, when the screen is built: the run's panels speak Russian.
TEST(Texts, RunScreenBuiltInRussian) {
  test::TestEngine t;
  t.prefs.setString(keys::lang, "ru");
  registerScenes(*t);
  t->openScene(1);
  EXPECT_EQ(t->activeScene().find("PauseTitle")->get<Label>()->text, "ПАУЗА");
  EXPECT_EQ(t->activeScene().find("RestartButton")->get<Button>()->caption, "ЕЩЁ РАЗ");
  // Changing the preference now must not touch labels that were already filled.
  t.prefs.setString(keys::lang, "en");
  t.frames(2);
  EXPECT_EQ(t->activeScene().find("PauseTitle")->get<Label>()->text, "ПАУЗА");
}

}  // namespace
}  // namespace hx
