/*
 * Keeps the replay screen's wording in English and Russian, looked up by an enum key.
 */
#pragma once
// The replay screen's texts.
#include <cstddef>

#include "ui/texts.hpp"

namespace hx {

enum class ReplayText {
  Title, Status, Paused, End, Skip, Menu, NoRun,
  BestRuns, Row, Survival, TwoPlayers, Daily, Level, Dungeon, Bonus,
  // Stays last: its value, 15, is the number of texts above it and sizes ReplayTexts.
  Count
};

// Both languages of a row need the same number of {} marks, since one call fills either: Status
// and Row have two, Paused and End one.
inline constexpr auto kReplayTexts = ui::textTable<ReplayText>({
    {ReplayText::Title, "REPLAY", "ПОВТОР"},
    {ReplayText::Status, "x{} · SCORE {}", "x{} · СЧЁТ {}"},
    {ReplayText::Paused, "PAUSED · SCORE {}", "ПАУЗА · СЧЁТ {}"},
    {ReplayText::End, "THE END · SCORE {}", "КОНЕЦ · СЧЁТ {}"},
    {ReplayText::Skip, "TO THE END", "В КОНЕЦ"},
    {ReplayText::Menu, "MENU", "МЕНЮ"},
    {ReplayText::NoRun, "No runs yet: play one", "Забегов пока нет: сыграй"},
    {ReplayText::BestRuns, "BEST RUNS", "ЛУЧШИЕ ЗАБЕГИ"},
    {ReplayText::Row, "{} · {}", "{} · {}"},
    {ReplayText::Survival, "SURVIVAL", "ВЫЖИВАНИЕ"},
    {ReplayText::TwoPlayers, "2 PLAYERS", "2 ИГРОКА"},
    {ReplayText::Daily, "DAILY", "ДЕНЬ"},
    {ReplayText::Level, "LEVEL", "УРОВЕНЬ"},
    {ReplayText::Dungeon, "DUNGEON", "ПОДЗЕМЕЛЬЕ"},
    {ReplayText::Bonus, "BONUS", "БОНУС"},
});

using ReplayTexts = ui::Texts<ReplayText, static_cast<std::size_t>(ReplayText::Count)>;

}  // namespace hx
