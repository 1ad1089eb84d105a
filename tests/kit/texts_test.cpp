#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"
#include "ui/texts.hpp"

namespace hx {
namespace {

enum class Two { A, B, Count };
constexpr auto kTwo = ui::textTable<Two>({{Two::A, "one {} two {}", "раз {} два {}"}, {Two::B, "only English", ""}});

TEST(Texts, StoredLanguagePicksTheColumnAndFallsBackToEnglish) {
  struct Case {
    const char* lang;  // nullptr: never stored
    const char* a;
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

// The language is read once, when the screen is built: the run's panels speak Russian.
TEST(Texts, RunScreenBuiltInRussian) {
  test::TestEngine t;
  t.prefs.setString(keys::lang, "ru");
  registerScenes(*t);
  t->openScene(1);
  EXPECT_EQ(t->activeScene().find("PauseTitle")->get<Label>()->text, "ПАУЗА");
  EXPECT_EQ(t->activeScene().find("RestartButton")->get<Button>()->caption, "ЕЩЁ РАЗ");
  t.prefs.setString(keys::lang, "en");
  t.frames(2);
  EXPECT_EQ(t->activeScene().find("PauseTitle")->get<Label>()->text, "ПАУЗА");
}

}  // namespace
}  // namespace hx
