#pragma once
// The replay screen's texts.
#include <cstddef>

#include "ui/texts.hpp"

namespace hx {

enum class ReplayText { Title, Status, Paused, End, Skip, Menu, NoRun, Count };

inline constexpr auto kReplayTexts = ui::textTable<ReplayText>({
    {ReplayText::Title, "REPLAY", "ПОВТОР"},
    {ReplayText::Status, "x{} · SCORE {}", "x{} · СЧЁТ {}"},
    {ReplayText::Paused, "PAUSED · SCORE {}", "ПАУЗА · СЧЁТ {}"},
    {ReplayText::End, "THE END · SCORE {}", "КОНЕЦ · СЧЁТ {}"},
    {ReplayText::Skip, "TO THE END", "В КОНЕЦ"},
    {ReplayText::Menu, "MENU", "МЕНЮ"},
    {ReplayText::NoRun, "No run to watch", "Нет забега для просмотра"},
});

using ReplayTexts = ui::Texts<ReplayText, static_cast<std::size_t>(ReplayText::Count)>;

}  // namespace hx
