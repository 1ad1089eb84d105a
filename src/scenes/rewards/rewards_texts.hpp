/*
 * Holds the wording of three reward screens, each as an enum of keys and a table with an English
 * and a Russian string per key. A screen binds its table to a Texts object sized by the enum's
 * Count, then asks for strings by key, fills {} marks through format, or picks a word form through
 * plural. The coin, crystal and key words stand in both the rewards and the wheel tables, so
 * rewording one means editing both.
 */
#pragma once
// Texts of the rewards, missions and wheel screens.
#include "ui/texts.hpp"

namespace hx {

enum class RewardsText {
  // Token1, Token2 and Token5 are the word forms that go with 1, 2 and 5, handed to plural in that
  // order. Russian needs all three: 1 жетон, 2 жетона, 5 жетонов.
  Title, Tagline, StreakTitle, StreakHint, ClaimCall, NextIn, Claim, Day, ToBank, Token1, Token2, Token5, Bank, Tokens,
  // Count must remain the last entry, as its value, 29, is used as the number of texts. A new key
  // goes before it and gets a row in the table below.
  CloseWindow, Menu, CalendarTitle, CalendarReady, CalendarWait, OpenStreak, Coin1, Coin2, Coin5, Crystal1, Crystal2, Crystal5, Key1, Key2, Key5, Count
};
// English has one plural, so its 2 and 5 forms repeat the same word; the rows are still needed
// because each key is looked up by itself. Day takes the tile's number, so day 3 reads "DAY 3" or
// "ДЕНЬ 3".
inline constexpr auto kRewardsTexts = ui::textTable<RewardsText>({
    {RewardsText::Title, "REWARDS", "НАГРАДЫ"},
    {RewardsText::Tagline, "COME BACK EVERY DAY", "ЗАХОДИ КАЖДЫЙ ДЕНЬ"},
    {RewardsText::StreakTitle, "DAILY STREAK", "СЕРИЯ ДНЕЙ"},
    {RewardsText::StreakHint, "Miss two days and it starts over", "Пропустишь два дня — всё сначала"},
    {RewardsText::ClaimCall, "Claim yours!", "Забери своё!"},
    {RewardsText::NextIn, "NEXT IN", "ЕЩЁ"},
    {RewardsText::Claim, "CLAIM", "ЗАБРАТЬ"},
    {RewardsText::Day, "DAY {}", "ДЕНЬ {}"},
    {RewardsText::ToBank, "to bank", "в банк"},
    {RewardsText::Token1, "token", "жетон"},
    {RewardsText::Token2, "tokens", "жетона"},
    {RewardsText::Token5, "tokens", "жетонов"},
    {RewardsText::Bank, "BANK", "БАНК"},
    {RewardsText::Tokens, "TOKENS", "ЖЕТОНЫ"},
    {RewardsText::CloseWindow, "OK", "ОК"},
    {RewardsText::Menu, "MENU", "МЕНЮ"},
    {RewardsText::CalendarTitle, "7-DAY CALENDAR", "КАЛЕНДАРЬ НА 7 ДНЕЙ"},
    {RewardsText::CalendarReady, "Today's gift is ready", "Подарок дня готов"},
    {RewardsText::CalendarWait, "NEXT DAY IN", "НОВЫЙ ДЕНЬ ЧЕРЕЗ"},
    {RewardsText::OpenStreak, "STREAK", "СЕРИЯ"},
    {RewardsText::Coin1, "coin", "монета"},
    {RewardsText::Coin2, "coins", "монеты"},
    {RewardsText::Coin5, "coins", "монет"},
    {RewardsText::Crystal1, "crystal", "кристалл"},
    {RewardsText::Crystal2, "crystals", "кристалла"},
    {RewardsText::Crystal5, "crystals", "кристаллов"},
    {RewardsText::Key1, "key", "ключ"},
    {RewardsText::Key2, "keys", "ключа"},
    {RewardsText::Key5, "keys", "ключей"},
});

enum class MissionsText {
  Title, Tagline, Achievements, Timed, Claim, Refresh, Video, RefreshIn, RefreshReady, Menu,
  // M1 to M10 are the achievements' goals and T1 to T5 the timed missions'. With the ten texts
  // above they bring Count to 25.
  M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, T1, T2, T3, T4, T5, Count
};
// The goals' numbers are plain words in the strings, not {} marks. Changing a target, such as the
// 5000 coins of M1, therefore means editing both languages by hand.
inline constexpr auto kMissionsTexts = ui::textTable<MissionsText>({
    {MissionsText::Title, "MISSIONS", "ЗАДАНИЯ"},
    {MissionsText::Tagline, "GOALS THAT PAY", "ЦЕЛИ С НАГРАДОЙ"},
    {MissionsText::Achievements, "ACHIEVEMENTS", "ДОСТИЖЕНИЯ"},
    {MissionsText::Timed, "TIMED MISSIONS", "ЗАДАНИЯ НА ВРЕМЯ"},
    {MissionsText::Claim, "CLAIM", "ВЗЯТЬ"},
    {MissionsText::Refresh, "NEW MISSIONS", "НОВЫЕ ЗАДАНИЯ"},
    {MissionsText::Video, "WATCH", "СМОТРЕТЬ"},
    {MissionsText::RefreshIn, "NEW IN", "НОВЫЕ ЧЕРЕЗ"},
    {MissionsText::RefreshReady, "New missions ready", "Новые задания готовы"},
    {MissionsText::Menu, "MENU", "МЕНЮ"},
    {MissionsText::M1, "Hold 5000 coins", "Накопи 5000 монет"},
    {MissionsText::M2, "Hold 1000 crystals", "Накопи 1000 кристаллов"},
    {MissionsText::M3, "Win stage 10", "Пройди уровень 10"},
    {MissionsText::M4, "Collect 100 trophies", "Собери 100 кубков"},
    {MissionsText::M5, "3 stars in dungeon 4", "3 звезды в подземелье 4"},
    {MissionsText::M6, "Win stage 20", "Пройди уровень 20"},
    {MissionsText::M7, "Hold 50000 coins", "Накопи 50000 монет"},
    {MissionsText::M8, "Hold 10000 crystals", "Накопи 10000 кристаллов"},
    {MissionsText::M9, "Collect 1000 trophies", "Собери 1000 кубков"},
    {MissionsText::M10, "Own hero 10", "Открой героя 10"},
    {MissionsText::T1, "Pick up 10 trophies", "Подбери 10 кубков"},
    {MissionsText::T2, "Watch 5 videos", "Посмотри 5 видео"},
    {MissionsText::T3, "Win 5 levels", "Пройди 5 уровней"},
    {MissionsText::T4, "3 stars in a dungeon", "3 звезды в подземелье"},
    {MissionsText::T5, "Buy an upgrade", "Купи улучшение"},
});

enum class WheelText {
  Title, Tagline, Spin, Free, FreeIn, AdSpin, Spins, AdsLeft, Menu, Won, Jackpot, Coin1, Coin2, Coin5, Crystal1, Crystal2,
  // The same 1, 2 and 5 word forms as in RewardsText, but separate keys: a table is indexed by its
  // own enum, so the two sets cannot be mixed.
  Crystal5, Key1, Key2, Key5, Count
};
// Won and Jackpot each have one {} for the prize, which Russian may place after different
// punctuation but must not drop.
inline constexpr auto kWheelTexts = ui::textTable<WheelText>({
    {WheelText::Title, "FORTUNE WHEEL", "КОЛЕСО УДАЧИ"},
    {WheelText::Tagline, "SPIN FOR PRIZES", "КРУТИ И ВЫИГРЫВАЙ"},
    {WheelText::Spin, "SPIN", "КРУТИТЬ"},
    {WheelText::Free, "FREE SPIN", "БЕСПЛАТНО"},
    {WheelText::FreeIn, "FREE IN", "БЕСПЛАТНО ЧЕРЕЗ"},
    {WheelText::AdSpin, "+1 SPIN", "+1 ПОПЫТКА"},
    {WheelText::Spins, "SPINS", "ПОПЫТКИ"},
    {WheelText::AdsLeft, "VIDEOS LEFT", "ВИДЕО ОСТАЛОСЬ"},
    {WheelText::Menu, "MENU", "МЕНЮ"},
    {WheelText::Won, "YOU WON {}", "ВЫИГРЫШ: {}"},
    {WheelText::Jackpot, "JACKPOT! {}", "ДЖЕКПОТ! {}"},
    {WheelText::Coin1, "coin", "монета"},
    {WheelText::Coin2, "coins", "монеты"},
    {WheelText::Coin5, "coins", "монет"},
    {WheelText::Crystal1, "crystal", "кристалл"},
    {WheelText::Crystal2, "crystals", "кристалла"},
    {WheelText::Crystal5, "crystals", "кристаллов"},
    {WheelText::Key1, "key", "ключ"},
    {WheelText::Key2, "keys", "ключа"},
    {WheelText::Key5, "keys", "ключей"},
});

}  // namespace hx
