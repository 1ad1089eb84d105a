#pragma once
// Every fixed text of the two-player screens, in English and Russian.
#include <string_view>

namespace hx {

struct TwoPlayerTexts {
  std::string_view scoreCaption;
  std::string_view pauseTitle, pauseHint, pauseContinue, pauseMenu;
  std::string_view overTitle, overHint, overResume, overRestart, overMenu;
  std::string_view player1, player2;
  // Main menu: the pair's best and its new-record window.
  std::string_view menuBest, newRecordTitle, newRecordNote, newRecordClose;
};

inline constexpr TwoPlayerTexts kTwoPlayerEnglish{
    "BEST  /  SCORE",
    "PAUSED", "The rings will wait for you both", "CONTINUE", "MENU",
    "GAME OVER", "Bring both heroes back:", "REVIVE", "PLAY AGAIN", "MENU",
    "PLAYER 1", "PLAYER 2",
    "2 PLAYERS BEST", "NEW RECORD!", "Together you beat your best", "GREAT"};

inline constexpr TwoPlayerTexts kTwoPlayerRussian{
    "РЕКОРД  /  СЧЁТ",
    "ПАУЗА", "Кольца подождут вас обоих", "ДАЛЬШЕ", "МЕНЮ",
    "ИГРА ОКОНЧЕНА", "Вернуть обоих героев:", "ОЖИВИТЬ", "ЕЩЁ РАЗ", "МЕНЮ",
    "ИГРОК 1", "ИГРОК 2",
    "РЕКОРД ВДВОЁМ", "НОВЫЙ РЕКОРД!", "Вместе вы побили рекорд", "ОТЛИЧНО"};

// The table for the stored language ("ru" or anything else for English).
[[nodiscard]] inline const TwoPlayerTexts& twoPlayerTexts(std::string_view lang) noexcept {
  return lang == "ru" ? kTwoPlayerRussian : kTwoPlayerEnglish;
}

}  // namespace hx
