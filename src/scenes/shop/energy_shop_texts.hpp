/*
 * Holds the energy shop's words in English and Russian, looked up by enum. Amounts are left as
 * `{}` and filled from the shop's constants when the window is built.
 */
#pragma once
// Texts of the energy shop window of the main menu.
#include "ui/texts.hpp"

namespace hx {

enum class EnergyShopText {
  Title, NextPointIn, Limit, EnergyForVideo, EnergyForCoins, FreeRewards, CoinsForVideo, CrystalsForVideo,
  VideoReady, VideoLoading, AtLimit, NeedCoins,
  // Kept last so that its value is the number of texts.
  Count
};

// Placeholders are filled in order, so a translation must keep their number and sequence. The
// Russian nouns are fixed forms: "КРИСТАЛЛА" suits amounts such as 2 to 4, and 5 would need
// "КРИСТАЛЛОВ".
inline constexpr auto kEnergyShopTexts = ui::textTable<EnergyShopText>({
    {EnergyShopText::Title, "ENERGY", "ЭНЕРГИЯ"},
    {EnergyShopText::NextPointIn, "NEXT POINT IN", "+1 ЧЕРЕЗ"},
    {EnergyShopText::Limit, "Top up to {} energy", "Пополнение до {} энергии"},
    {EnergyShopText::EnergyForVideo, "+{} ENERGY FOR A VIDEO, UP TO {}", "+{} ЭНЕРГИИ ЗА ВИДЕО, ДО {}"},
    {EnergyShopText::EnergyForCoins, "+{} ENERGY FOR {} COINS, UP TO {}", "+{} ЭНЕРГИИ ЗА {} МОНЕТ, ДО {}"},
    {EnergyShopText::FreeRewards, "FREE REWARDS", "БЕСПЛАТНЫЕ НАГРАДЫ"},
    {EnergyShopText::CoinsForVideo, "+{} COINS FOR A VIDEO", "+{} МОНЕТ ЗА ВИДЕО"},
    {EnergyShopText::CrystalsForVideo, "+{} CRYSTALS FOR A VIDEO", "+{} КРИСТАЛЛА ЗА ВИДЕО"},
    {EnergyShopText::VideoReady, "A video is ready", "Видео готово"},
    {EnergyShopText::VideoLoading, "Loading a video…", "Видео загружается…"},
    {EnergyShopText::AtLimit, "Energy offers go up to {} only", "Энергия пополняется только до {}"},
    {EnergyShopText::NeedCoins, "Not enough coins: {} needed", "Не хватает монет: нужно {}"},
});

using EnergyShopTexts = ui::Texts<EnergyShopText, static_cast<std::size_t>(EnergyShopText::Count)>;

}  // namespace hx
