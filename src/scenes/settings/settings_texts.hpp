/*
 * Holds the words of the settings panel in English and Russian, keyed by an enum so that the
 * builder asks for a text by meaning and not by string. The table is a compile-time constant, and
 * `SettingsTexts` ties it to the enum through `Count`. A panel builds one such object from its
 * scene and then reads plain texts by index or fills in placeholders with `format`.
 */
#pragma once
// Texts of the menu's settings panel.
#include "ui/texts.hpp"

namespace hx {

// A new text needs an enumerator here and a row in the table below.
enum class SettingsText {
  Title, TwoPlayers, TwoPlayersHint, On, Off, SpeedLeft, SpeedRight, SpeedDefault, DegreesPerSecond, Preview,
  Music, Sound, Language, English, Russian, CalmVisuals, CalmHint, HighContrast, ContrastHint, Ghost, GhostHint, Vibration,
  VibrationHint, Link, Close, ShopLocked,
  // Not a text: it stands last so that its value equals the number of texts, which sizes
  // `SettingsTexts`.
  Count
};

// Each row is the key, the English text and the Russian text. The two language names read the same
// in both columns, so players can find their own language whichever is in force. The 170 in the
// speed note is typed out and does not follow `kDefaultTurnSpeed`, which places the gold tick.
inline constexpr auto kSettingsTexts = ui::textTable<SettingsText>({
    {SettingsText::Title, "SETTINGS", "НАСТРОЙКИ"},
    {SettingsText::TwoPlayers, "Two-player mode", "Режим для двоих"},
    {SettingsText::TwoPlayersHint, "The pair's best shown; no shop", "Рекорд пары; без магазина"},
    {SettingsText::On, "ON", "ВКЛ"},
    {SettingsText::Off, "OFF", "ВЫКЛ"},
    {SettingsText::SpeedLeft, "Turn left speed", "Скорость влево"},
    {SettingsText::SpeedRight, "Turn right speed", "Скорость вправо"},
    {SettingsText::SpeedDefault, "170 is the default", "170 по умолчанию"},
    {SettingsText::DegreesPerSecond, "{}°/s", "{}°/с"},
    {SettingsText::Preview, "Preview", "Проба"},
    {SettingsText::Music, "Music", "Музыка"},
    {SettingsText::Sound, "Sound effects", "Звуки"},
    {SettingsText::Language, "Language", "Язык"},
    {SettingsText::English, "ENGLISH", "ENGLISH"},
    {SettingsText::Russian, "РУССКИЙ", "РУССКИЙ"},
    {SettingsText::CalmVisuals, "Calm visuals", "Спокойная картинка"},
    {SettingsText::CalmHint, "No pulsing, no flashes", "Без пульсации и вспышек"},
    {SettingsText::HighContrast, "High-contrast rings", "Контрастные кольца"},
    {SettingsText::ContrastHint, "White walls on black", "Белые стены на чёрном"},
    {SettingsText::Ghost, "Ghost of your best run", "Призрак лучшего забега"},
    {SettingsText::GhostHint, "A faint hero beside yours", "Бледный герой рядом с твоим"},
    {SettingsText::Vibration, "Vibration", "Вибрация"},
    {SettingsText::VibrationHint, "A pulse on a wall, a tick on a pickup", "Толчок при ударе, щелчок за приз"},
    {SettingsText::Link, "ABOUT THE GAME", "ОБ ИГРЕ"},
    {SettingsText::Close, "CLOSE", "ЗАКРЫТЬ"},
    {SettingsText::ShopLocked, "SHOP", "МАГАЗИН"},
});

using SettingsTexts = ui::Texts<SettingsText, static_cast<std::size_t>(SettingsText::Count)>;

}  // namespace hx
