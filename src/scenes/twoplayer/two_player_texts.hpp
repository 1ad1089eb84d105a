#pragma once
// Texts of the two-player screens: the run's own words over the run kit's panels, and the
// main menu's panel with the pair's best.
#include "ui/texts.hpp"

namespace hx {

enum class TwoPlayerText {
  PausedHint, Revive,
  MenuBest, NewRecord, NewRecordNote, Great, ResetBest, ResetSure, Reset, Keep,
  Count
};

inline constexpr auto kTwoPlayerTexts = ui::textTable<TwoPlayerText>({
    {TwoPlayerText::PausedHint, "The rings will wait for you both", "Кольца подождут вас обоих"},
    {TwoPlayerText::Revive, "REVIVE", "ОЖИВИТЬ"},
    {TwoPlayerText::MenuBest, "2 PLAYERS BEST", "РЕКОРД ВДВОЁМ"},
    {TwoPlayerText::NewRecord, "NEW RECORD!", "НОВЫЙ РЕКОРД!"},
    {TwoPlayerText::NewRecordNote, "Together you beat your best", "Вместе вы побили рекорд"},
    {TwoPlayerText::Great, "GREAT", "ОТЛИЧНО"},
    {TwoPlayerText::ResetBest, "RESET THE BEST?", "СБРОСИТЬ РЕКОРД?"},
    {TwoPlayerText::ResetSure, "The pair's best goes back to 0", "Рекорд пары станет 0"},
    {TwoPlayerText::Reset, "RESET", "СБРОСИТЬ"},
    {TwoPlayerText::Keep, "KEEP", "ОСТАВИТЬ"},
});

using TwoPlayerTexts = ui::Texts<TwoPlayerText, static_cast<std::size_t>(TwoPlayerText::Count)>;

}  // namespace hx
