/*
 * Pairs the shop screen's text keys with an English and a Russian string at compile time, and
 * names the ui::Texts type that looks them up. buildTemporaryShop receives that type and reads it
 * by key. A {} in a string is a slot for a number that the code showing the text has to fill.
 */
#pragma once
// Texts of the shop screen: the upgrade rows and the temporary shop.
#include "ui/texts.hpp"

namespace hx {

// Count stays last: enumerators start at 0, so its value, 21 here, is the number of texts and
// sizes ShopTexts.
enum class ShopText {
  Title, Tagline, Menu,
  Shrink, Armor, Time, Max,
  ShrinkEffect, ArmorEffectOne, ArmorEffectFew, ArmorEffect, TimeEffect,
  CharacterHint, TemporaryTitle, TemporaryHint,
  TimeCharge, ShrinkCharge, ArmorCharge, Key, Owned, Close,
  Count
};

// Armour has three effect texts because Russian nouns change with the number: 1 удар, 2 удара, 5
// ударов. English needs two forms, so its plural is repeated.
inline constexpr auto kShopTexts = ui::textTable<ShopText>({
    {ShopText::Title, "SHOP", "МАГАЗИН"},
    {ShopText::Tagline, "Power-ups that last", "Усиления навсегда"},
    {ShopText::Menu, "MENU", "МЕНЮ"},
    {ShopText::Shrink, "SHRINK", "СЖАТИЕ"},
    {ShopText::Armor, "SHIELD", "ЩИТ"},
    {ShopText::Time, "SLOW TIME", "ЗАМЕДЛЕНИЕ"},
    {ShopText::Max, "MAX", "МАКС"},
    {ShopText::ShrinkEffect, "shrink lasts {} s", "сжатие длится {} с"},
    {ShopText::ArmorEffectOne, "shield takes {} hit", "щит держит {} удар"},
    {ShopText::ArmorEffectFew, "shield takes {} hits", "щит держит {} удара"},
    {ShopText::ArmorEffect, "shield takes {} hits", "щит держит {} ударов"},
    {ShopText::TimeEffect, "slow time lasts {} s", "замедление длится {} с"},
    {ShopText::CharacterHint, "Psst! Run boosts?", "Псст! Бонус на забег?"},
    {ShopText::TemporaryTitle, "BOOSTS", "БОНУСЫ"},
    {ShopText::TemporaryHint, "One charge for one use in a run", "Один заряд на одно применение"},
    {ShopText::TimeCharge, "SLOW TIME", "ЗАМЕДЛЕНИЕ"},
    {ShopText::ShrinkCharge, "SHRINK", "СЖАТИЕ"},
    {ShopText::ArmorCharge, "SHIELD", "ЩИТ"},
    {ShopText::Key, "KEY", "КЛЮЧ"},
    {ShopText::Owned, "you have {}", "у тебя {}"},
    {ShopText::Close, "DONE", "ГОТОВО"},
});

using ShopTexts = ui::Texts<ShopText, static_cast<std::size_t>(ShopText::Count)>;

}  // namespace hx
