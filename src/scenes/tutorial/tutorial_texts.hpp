/*
 * Holds every text of the tutorial's step card in English and Russian, as a table built at compile
 * time. The enum names the texts, the table gives each name its two wordings, and TutorialTexts
 * joins them into the type that the scene creates and reads by enumerator. A new text therefore
 * needs both an enumerator and a row.
 */
#pragma once
// Texts of the tutorial's steps in "Menu 1".
#include "ui/texts.hpp"

namespace hx {

// Count must stay last: its value, 25 here, is the number of texts and sets the size of
// TutorialTexts. The step builder also uses it to mean "no text".
enum class TutorialText {
  StepOf,
  TurnTitle, TurnLine1, TurnLine2,
  EndTitle, EndLine1, EndLine2,
  PickupsTitle, PickupsLine1, PickupsLine2, Coins, Shield, Shrink, SlowTime,
  SkillsTitle, SkillsLine1, SkillsLine2,
  EnergyTitle, EnergyLine1, EnergyLine2,
  Next, Done, Language, English, Russian,
  Count
};

// Each row is the name, the English text and the Russian text, in the order of the enum. Both
// wordings of StepOf need their two {} marks, which take the step number first and the total
// second.
inline constexpr auto kTutorialTexts = ui::textTable<TutorialText>({
    {TutorialText::StepOf, "STEP {} OF {}", "ШАГ {} ИЗ {}"},
    {TutorialText::TurnTitle, "HOLD TO TURN", "ЗАЖМИ, ЧТОБЫ ЛЕТЕТЬ"},
    {TutorialText::TurnLine1, "Hold the left or right button", "Держи левую или правую кнопку"},
    {TutorialText::TurnLine2, "and your hero circles the core", "и герой кружит вокруг ядра"},
    {TutorialText::EndTitle, "MIND THE WALLS", "БЕРЕГИСЬ СТЕН"},
    {TutorialText::EndLine1, "Slip through each ring's gap", "Проходи в проём каждого кольца"},
    {TutorialText::EndLine2, "One touch of a wall ends the run", "Касание стены — конец забега"},
    {TutorialText::PickupsTitle, "GRAB THE PICKUPS", "СОБИРАЙ БОНУСЫ"},
    {TutorialText::PickupsLine1, "Fly into them as they ride the rings", "Влетай в них, пока они на кольцах"},
    {TutorialText::PickupsLine2, "A shield breaks the wall it meets", "Щит ломает стену на своём пути"},
    {TutorialText::Coins, "Coins", "Монеты"},
    {TutorialText::Shield, "Shield", "Щит"},
    {TutorialText::Shrink, "Shrink", "Сжатие"},
    {TutorialText::SlowTime, "Slow time", "Замедление"},
    {TutorialText::SkillsTitle, "POWER-UP BUTTONS", "КНОПКИ УСИЛЕНИЙ"},
    {TutorialText::SkillsLine1, "Tap a button to spend a charge", "Нажми кнопку — потратишь заряд"},
    {TutorialText::SkillsLine2, "The number shows what is left", "Число — сколько зарядов осталось"},
    {TutorialText::EnergyTitle, "ENERGY AND STAGES", "ЭНЕРГИЯ И ЭТАПЫ"},
    {TutorialText::EnergyLine1, "Stages cost energy, it refills", "Этапы стоят энергии, она копится"},
    {TutorialText::EnergyLine2, "Win up to three stars a stage", "До трёх звёзд за каждый этап"},
    {TutorialText::Next, "NEXT", "ДАЛЕЕ"},
    {TutorialText::Done, "TO THE MENU", "В МЕНЮ"},
    {TutorialText::Language, "Language", "Язык"},
    // Each language is named in itself.
    {TutorialText::English, "ENGLISH", "ENGLISH"},
    {TutorialText::Russian, "РУССКИЙ", "РУССКИЙ"},
});

using TutorialTexts = ui::Texts<TutorialText, static_cast<std::size_t>(TutorialText::Count)>;

}  // namespace hx
