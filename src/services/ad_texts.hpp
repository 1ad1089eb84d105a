/*
 * Holds the overlay's wording in English and Russian, keyed by an enum, for AdTexts to read in one
 * chosen language.
 */
#pragma once
// Texts of the video overlay.
#include "ui/texts.hpp"

namespace hx {

// Count stays last: its value, 9, is the size given to AdTexts, so new keys go before it.
enum class AdText { Title, Tagline, Free, Tag, Kind, KindNoReward, Granted, Thanks, Back, Count };

inline constexpr auto kAdTexts = ui::textTable<AdText>({
    {AdText::Title, "STARFALL GARDEN", "ЗВЁЗДНЫЙ САД"},
    {AdText::Tagline, "Grow a galaxy of your own", "Вырасти свою галактику"},
    {AdText::Free, "FREE TO PLAY", "ИГРАЙ БЕСПЛАТНО"},
    {AdText::Tag, "AD", "РЕКЛАМА"},
    {AdText::Kind, "Rewarded video", "Видео с наградой"},
    // As the support button says it.
    {AdText::KindNoReward, "A video, no reward", "Видео без награды"},
    {AdText::Granted, "REWARD GRANTED", "НАГРАДА ПОЛУЧЕНА"},
    {AdText::Thanks, "THANK YOU!", "СПАСИБО!"},
    {AdText::Back, "Close the video to return to the game", "Закройте видео, чтобы вернуться в игру"},
});

using AdTexts = ui::Texts<AdText, static_cast<std::size_t>(AdText::Count)>;

}  // namespace hx
