/*
 * Holds the hero shop's words in English and Russian under one set of keys, and turns a hero
 * number into the key of that hero's name. A key, its table row and the text type's size belong
 * together, so a new word needs both an enum entry and a row.
 */
#pragma once
// Texts of the hero shop: the title, the card words and the eleven heroes' names.
#include "ui/texts.hpp"

namespace hx {

// Hero1 to Hero11 must stay adjacent and in order, because heroName counts up from Hero1. Count
// must stay last: its value, 21, is the number of keys.
enum class HeroesText {
  Title, Tagline, Level, Choose, Chosen, BuyFor, UpFor, Shrink, SlowTime, Armour,
  Hero1, Hero2, Hero3, Hero4, Hero5, Hero6, Hero7, Hero8, Hero9, Hero10, Hero11,
  Count
};

inline constexpr auto kHeroesTexts = ui::textTable<HeroesText>({
    {HeroesText::Title, "HEROES", "ГЕРОИ"},
    {HeroesText::Tagline, "Each hero brings free charges", "Герои дают бесплатные заряды"},
    {HeroesText::Level, "LV", "УР"},
    {HeroesText::Choose, "PICK", "ВЗЯТЬ"},
    {HeroesText::Chosen, "CHOSEN", "ВЫБРАН"},
    {HeroesText::BuyFor, "Buy for", "Купить за"},
    {HeroesText::UpFor, "Up for", "Улучшить за"},
    {HeroesText::Shrink, "shrink", "сжатие"},
    {HeroesText::SlowTime, "slow time", "замедление"},
    {HeroesText::Armour, "armour", "броня"},
    {HeroesText::Hero1, "SPARK", "ИСКРА"},
    {HeroesText::Hero2, "EMBER", "УГОЛЁК"},
    {HeroesText::Hero3, "FROST", "ИНЕЙ"},
    {HeroesText::Hero4, "LEAF", "ЛИСТ"},
    {HeroesText::Hero5, "COMET", "КОМЕТА"},
    {HeroesText::Hero6, "PRISM", "ПРИЗМА"},
    {HeroesText::Hero7, "NOVA", "НОВА"},
    {HeroesText::Hero8, "ECLIPSE", "ЗАТМЕНИЕ"},
    {HeroesText::Hero9, "BLADE", "КЛИНОК"},
    {HeroesText::Hero10, "HALO", "НИМБ"},
    {HeroesText::Hero11, "CROWN", "КОРОНА"},
});

using HeroesTexts = ui::Texts<HeroesText, static_cast<std::size_t>(HeroesText::Count)>;

// Hero1 has the value 10, so hero 11 gives 10 + 10 = 20, which is Hero11. A number outside 1 to 11
// falls back to Hero1.
[[nodiscard]] constexpr HeroesText heroName(int n) {
  return static_cast<HeroesText>(static_cast<int>(HeroesText::Hero1) + (n >= 1 && n <= 11 ? n - 1 : 0));
}

}  // namespace hx
