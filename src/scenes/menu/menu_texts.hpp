/*
 * Pairs the caption keys of the menu screen with an English and a Russian string in one
 * compile-time table. A scene builder makes a MenuTexts from its scene and that table, then reads
 * captions with t[key] or fills the "{}" of a pattern through format.
 */
#pragma once
// Texts of the main menu, "Menu".
#include "ui/texts.hpp"

namespace hx {

// Count must stay last: its value, 23 here, is the number of keys before it and sizes MenuTexts.
enum class MenuText {
  ComingSoon, Shop, Heroes, Missions, Full, Title, Tagline, BestRun, NewRecord, Great, Play, HowToPlay,
  Levels, Rewards, Wheel, TwoPlayers, Settings, SupportUs, NoReward, Daily, DailyOpen, DailyPlayed, BestRuns,
  Count
};

// Both languages of a pattern need the same number of "{}" in the same order, since one argument
// list fills either. DailyPlayed takes three: score, streak, time left.
inline constexpr auto kMenuTexts = ui::textTable<MenuText>({
    {MenuText::ComingSoon, "{} — COMING SOON", "{} — СКОРО"},
    {MenuText::Shop, "SHOP", "МАГАЗИН"},
    {MenuText::Heroes, "HEROES", "ГЕРОИ"},
    {MenuText::Missions, "MISSIONS", "ЗАДАНИЯ"},
    {MenuText::Full, "FULL", "МАКС"},
    {MenuText::Title, "HEXORBIT", "HEXORBIT"},
    {MenuText::Tagline, "SURVIVE THE SHRINKING RINGS", "ПРОЙДИ СКВОЗЬ СЖИМАЮЩИЕСЯ КОЛЬЦА"},
    {MenuText::BestRun, "BEST RUN", "РЕКОРД"},
    {MenuText::NewRecord, "NEW RECORD!", "РЕКОРД!"},
    {MenuText::Great, "GREAT", "ОТЛИЧНО"},
    {MenuText::Play, "PLAY", "ИГРАТЬ"},
    {MenuText::HowToPlay, "HOW TO PLAY", "КАК ИГРАТЬ"},
    {MenuText::Levels, "LEVELS", "УРОВНИ"},
    {MenuText::Rewards, "REWARDS", "НАГРАДЫ"},
    {MenuText::Wheel, "WHEEL", "КОЛЕСО"},
    {MenuText::TwoPlayers, "2 PLAYERS", "2 ИГРОКА"},
    {MenuText::Settings, "SETTINGS", "НАСТРОЙКИ"},
    {MenuText::SupportUs, "SUPPORT US", "ПОДДЕРЖАТЬ"},
    {MenuText::NoReward, "a video, no reward", "видео без награды"},
    {MenuText::Daily, "DAILY", "ДЕНЬ"},
    {MenuText::DailyOpen, "DAILY CHALLENGE: {} LEFT", "ИСПЫТАНИЕ ДНЯ: ЕЩЁ {}"},
    {MenuText::DailyPlayed, "DAILY BEST {} · {} IN A ROW · NEXT IN {}", "РЕКОРД ДНЯ {} · {} ПОДРЯД · НОВОЕ ЧЕРЕЗ {}"},
    {MenuText::BestRuns, "BEST", "ЛУЧШИЕ"},
});

using MenuTexts = ui::Texts<MenuText, static_cast<std::size_t>(MenuText::Count)>;

}  // namespace hx
