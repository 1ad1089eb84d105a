/*
 * Holds the English and Russian texts of two screens as two separate compile-time tables, each
 * with its own enum and its own ui::Texts type. The key types differ, so a key of one screen
 * cannot be used with the other's table by mistake.
 */
#pragma once
// Texts of the start-up scene and of the tutorial menu, "Menu 1".
#include "ui/texts.hpp"

namespace hx {

// Count stays last, as its value of 6 sizes StartupTexts below.
enum class StartupText { Title, Tagline, Loading, Tip1, Tip2, Tip3, Count };

// \xC2\xB7 is the middle dot in UTF-8. The space after it ends the escape; a hex digit placed
// there would be read as part of it.
inline constexpr auto kStartupTexts = ui::textTable<StartupText>({
    {StartupText::Title, "HEXORBIT", "HEXORBIT"},
    {StartupText::Tagline, "ORBIT \xC2\xB7 DODGE \xC2\xB7 SURVIVE", "КРУЖИ \xC2\xB7 УКЛОНЯЙСЯ \xC2\xB7 ВЫЖИВАЙ"},
    {StartupText::Loading, "LOADING {}%", "ЗАГРУЗКА {}%"},
    {StartupText::Tip1, "Hold LEFT or RIGHT to circle the core", "Зажми ВЛЕВО/ВПРАВО, чтобы кружить"},
    {StartupText::Tip2, "Slip through the gap of every ring", "Проскользни в проход каждого кольца"},
    {StartupText::Tip3, "Energy refills while you play", "Энергия копится, пока ты играешь"},
});

using StartupTexts = ui::Texts<StartupText, static_cast<std::size_t>(StartupText::Count)>;

// A new text goes before Count, which sizes TutorialMenuTexts.
enum class TutorialMenuText { ShopSoon, Title, Welcome, HowToPlay, Line1, Line2, Line3, Play, MainMenu, Count };

// Line1 and Line2 repeat the wording of Tip1 and Tip2 above, so a change to the controls has to be
// made in both tables.
inline constexpr auto kTutorialMenuTexts = ui::textTable<TutorialMenuText>({
    {TutorialMenuText::ShopSoon, "SHOP — COMING SOON", "МАГАЗИН — СКОРО"},
    {TutorialMenuText::Title, "HEXORBIT", "HEXORBIT"},
    {TutorialMenuText::Welcome, "WELCOME, PILOT", "ДОБРО ПОЖАЛОВАТЬ, ПИЛОТ"},
    {TutorialMenuText::HowToPlay, "HOW TO PLAY", "КАК ИГРАТЬ"},
    {TutorialMenuText::Line1, "Hold LEFT or RIGHT to circle the core", "Зажми ВЛЕВО/ВПРАВО, чтобы кружить"},
    {TutorialMenuText::Line2, "Slip through the gap of every ring", "Проскользни в проход каждого кольца"},
    {TutorialMenuText::Line3, "Each ring you pass scores a point", "Каждое кольцо приносит очко"},
    {TutorialMenuText::Play, "PLAY", "ИГРАТЬ"},
    {TutorialMenuText::MainMenu, "MAIN MENU", "В МЕНЮ"},
});

using TutorialMenuTexts = ui::Texts<TutorialMenuText, static_cast<std::size_t>(TutorialMenuText::Count)>;

}  // namespace hx
