/*
 * Pairs each key of a run's screen with its English and Russian wording in one compile-time table.
 * The HUD and panel builders take a RunTexts, look a wording up by key with [], and use format
 * where the numbers are already known. Patterns whose numbers come later are passed on with their
 * {} still in place.
 */
#pragma once
// Texts of a run's screen: the HUD, its stage banners, the pause and game-over panels.
#include "ui/texts.hpp"

namespace hx {

// Count must stay last: its value is the number of keys and sizes RunTexts. A new key goes before
// it and needs its own row in kRunTexts.
enum class RunText {
  Stage, Stage1Tag, Stage2Tag, Stage3Tag, Stage4Tag, Stage5Tag, BestScore,
  Paused, PausedHint, Continue, Menu,
  GameOver, Resume, PlayAgain,
  Score, Best, NewBest, ToBank, YourTokens, TokensFrom, SkillsEmpty, Share, Shared, Watch,
  Count
};

// Both wordings of a row need the same number of {} slots in the same order, since one set of
// values fills either language. STAGE {} with 3 gives STAGE 3.
inline constexpr auto kRunTexts = ui::textTable<RunText>({
    {RunText::Stage, "STAGE {}", "ЭТАП {}"},
    {RunText::Stage1Tag, "Find the gap", "Найди проход"},
    {RunText::Stage2Tag, "The rings start to spin", "Кольца начинают вращаться"},
    {RunText::Stage3Tag, "Half the gap", "Проход вдвое уже"},
    {RunText::Stage4Tag, "Double walls", "Двойные стены"},
    {RunText::Stage5Tag, "Everything at once", "Всё сразу"},
    {RunText::BestScore, "BEST / SCORE", "РЕКОРД / СЧЁТ"},
    {RunText::Paused, "PAUSED", "ПАУЗА"},
    {RunText::PausedHint, "The rings will wait for you", "Кольца подождут"},
    {RunText::Continue, "CONTINUE", "ПРОДОЛЖИТЬ"},
    {RunText::Menu, "MENU", "МЕНЮ"},
    {RunText::GameOver, "GAME OVER", "КОНЕЦ ИГРЫ"},
    {RunText::Resume, "RESUME", "ЕЩЁ ШАНС"},
    {RunText::PlayAgain, "PLAY AGAIN", "ЕЩЁ РАЗ"},
    {RunText::Score, "SCORE {}", "СЧЁТ {}"},
    {RunText::Best, "BEST {}", "РЕКОРД {}"},
    {RunText::NewBest, "NEW BEST!", "НОВЫЙ РЕКОРД!"},
    {RunText::ToBank, "+{} TO THE BANK", "+{} В КОПИЛКУ"},
    {RunText::YourTokens, "REVIVE TOKENS: {} / {}", "ЖЕТОНЫ: {} / {}"},
    {RunText::TokensFrom, "From the daily streak and bonus levels",
     "За серию дней и бонус-уровни"},
    {RunText::SkillsEmpty, "No skills: buy in the SHOP or bring a HERO",
     "Нет умений: купи в МАГАЗИНЕ или возьми ГЕРОЯ"},
    {RunText::Share, "SHARE", "ПОДЕЛИТЬСЯ"},
    {RunText::Shared, "Replay code copied", "Код повтора скопирован"},
    {RunText::Watch, "WATCH REPLAY", "ПОВТОР"},
});

using RunTexts = ui::Texts<RunText, static_cast<std::size_t>(RunText::Count)>;

}  // namespace hx
