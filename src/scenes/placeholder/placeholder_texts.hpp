/*
 * Holds two separate English and Russian text tables, one for the notice screens and one for the
 * level map, each with its own key enum and lookup type.
 */
#pragma once
// Texts of the stand-in screens: modes still being built, and the stand-in level map.
#include "ui/texts.hpp"

namespace hx {

// A screen takes a title key and a note key separately, so nothing ties a title to its note but
// the caller's choice. Count stays last and sizes PlaceholderTexts.
enum class PlaceholderText {
  TwoPlayers, TwoPlayersNote, BonusLevel, BonusLevelNote, Stage1, Stage1Note, Dungeon1, Dungeon1Note, Soon, Back,
  Count
};

// A "{}" present in one language must be present in the other, as both are filled from the same
// argument.
inline constexpr auto kPlaceholderTexts = ui::textTable<PlaceholderText>({
    {PlaceholderText::TwoPlayers, "TWO PLAYERS", "ДВА ИГРОКА"},
    {PlaceholderText::TwoPlayersNote, "One screen, two heroes", "Один экран, два героя"},
    {PlaceholderText::BonusLevel, "BONUS LEVEL {}", "БОНУС-УРОВЕНЬ {}"},
    {PlaceholderText::BonusLevelNote, "A bonus level of world {}", "Бонусный уровень мира {}"},
    {PlaceholderText::Stage1, "STAGE 1", "ЭТАП 1"},
    {PlaceholderText::Stage1Note, "The first stage of the main track", "Первый этап основного пути"},
    {PlaceholderText::Dungeon1, "DUNGEON 1", "ПОДЗЕМЕЛЬЕ 1"},
    {PlaceholderText::Dungeon1Note, "The first stage of the dungeon track", "Первый этап подземелья"},
    {PlaceholderText::Soon, "COMING SOON", "СКОРО"},
    {PlaceholderText::Back, "BACK", "НАЗАД"},
});

using PlaceholderTexts = ui::Texts<PlaceholderText, static_cast<std::size_t>(PlaceholderText::Count)>;

// Scoped enums let Soon, Stage1 and Dungeon1 appear here and in PlaceholderText without clashing.
enum class LevelsText { Title, Soon, ShopSoon, Stage1, Stage1Note, Dungeon1, Dungeon1Note, BonusLevels, Menu, Count };

// The costs are left as "{}" for the caller, so the text does not repeat a game value.
inline constexpr auto kLevelsTexts = ui::textTable<LevelsText>({
    {LevelsText::Title, "LEVELS", "УРОВНИ"},
    {LevelsText::Soon, "The level map is on its way", "Карта уровней уже в пути"},
    {LevelsText::ShopSoon, "SHOP — COMING SOON", "МАГАЗИН — СКОРО"},
    {LevelsText::Stage1, "STAGE 1", "ЭТАП 1"},
    {LevelsText::Stage1Note, "A stage start costs {} energy", "Старт этапа стоит {} энергии"},
    {LevelsText::Dungeon1, "DUNGEON 1", "ТЕМНИЦА 1"},
    {LevelsText::Dungeon1Note, "A dungeon start costs {} key", "Вход в подземелье стоит {} ключ"},
    {LevelsText::BonusLevels, "BONUS LEVELS", "БОНУСНЫЕ УРОВНИ"},
    {LevelsText::Menu, "MENU", "МЕНЮ"},
});

using LevelsTexts = ui::Texts<LevelsText, static_cast<std::size_t>(LevelsText::Count)>;

}  // namespace hx
