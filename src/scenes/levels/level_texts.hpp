/*
 * Keeps pairs of string views as compile-time constants, with a namespace for each kind of screen,
 * so that one name can carry different words on different screens (noEnergyNote does). A caller
 * hands a pair to say, gets back the wording for the stored language, and appends numbers to it
 * itself.
 */
#pragma once
// The fixed texts of the level map, the stage screens and the bonus levels, in English and
// Russian; picked through the stored "lang" where they are shown.
#include <string>
#include <string_view>

namespace hx {
class Engine;
}

namespace hx::levels {

// Two views that own nothing: the entries below point at string literals, which live as long as
// the program. They are filled by position, English first, and a swapped pair would still compile.
struct Text {
  std::string_view en;
  std::string_view ru;
};

// The entry for the stored language (English unless "lang" is "ru").
[[nodiscard]] std::string say(const Engine& e, Text t);

// Marks drawn as letters of the font.
inline constexpr std::string_view kStarGlyph = "★";

namespace mapText {
inline constexpr Text title{"LEVELS", "УРОВНИ"};
inline constexpr Text mainTab{"MAIN TRACK", "ОСНОВНОЙ"};
inline constexpr Text dungeonTab{"DUNGEON", "ПОДЗЕМЕЛЬЕ"};
// The trailing space parts the word from the number the map appends: world 3 reads "WORLD 3".
inline constexpr Text world{"WORLD ", "МИР "};
inline constexpr Text boss{"BOSS", "БОСС"};
// No trailing space in this one: the map adds its own before the world number.
inline constexpr Text bonus{"BONUS LEVEL", "БОНУС-УРОВЕНЬ"};
inline constexpr Text gateSurvival{"Its gate: in a survival run", "Портал: в забеге"};
// Followed by a stage range, so world 3 reads "Its gate: in stages 11-20".
inline constexpr Text gateStages{"Its gate: in stages ", "Портал: на этапах "};
inline constexpr Text open{"The gate is open!", "Портал открыт!"};
inline constexpr Text enter{"ENTER", "ВОЙТИ"};
inline constexpr Text collect{"COLLECT", "ЗАБРАТЬ"};
inline constexpr Text dungeonHint{"Three stars open the next dungeon", "Три звезды открывают следующий"};
inline constexpr Text dungeonPrice{"1 key a start", "1 ключ за вход"};
inline constexpr Text menu{"MENU", "МЕНЮ"};
inline constexpr Text noEnergy{"LOW ENERGY", "МАЛО ЭНЕРГИИ"};
// The 5 is plain text in both languages, while the map's check compares the balance with
// statminus::kPrice; a new price has to be changed in both places.
inline constexpr Text noEnergyNote{"A stage start costs 5 energy", "Старт этапа стоит 5 энергии"};
inline constexpr Text energyShop{"ENERGY SHOP", "КУПИТЬ ЭНЕРГИЮ"};
inline constexpr Text noKey{"NO KEY", "НЕТ КЛЮЧА"};
inline constexpr Text noKeyNote{"Keys come from stage wins", "Ключи дают за победы"};
inline constexpr Text close{"CLOSE", "ЗАКРЫТЬ"};
}  // namespace mapText

namespace stageText {
inline constexpr Text stage{"STAGE ", "ЭТАП "};
inline constexpr Text dungeon{"DUNGEON ", "ПОДЗЕМЕЛЬЕ "};
inline constexpr Text bossStage{"BOSS STAGE ", "БОСС "};
inline constexpr Text stars{"Stars at ", "Звёзды: "};
inline constexpr Text paused{"PAUSED", "ПАУЗА"};
inline constexpr Text resume{"RESUME", "ДАЛЬШЕ"};
inline constexpr Text retry{"RETRY", "ЗАНОВО"};
inline constexpr Text next{"NEXT STAGE", "СЛЕДУЮЩИЙ"};
inline constexpr Text menu{"MENU", "МЕНЮ"};
inline constexpr Text map{"MAP", "КАРТА"};
inline constexpr Text won{"STAGE CLEAR", "ЭТАП ПРОЙДЕН"};
inline constexpr Text lastWon{"TRACK COMPLETE", "ТРЕК ПРОЙДЕН"};
inline constexpr Text lost{"STAGE FAILED", "ЭТАП ПРОВАЛЕН"};
inline constexpr Text lostNote{"Pass rings to earn a star", "Проходи кольца ради звезды"};
inline constexpr Text restart{"TRY AGAIN", "ЕЩЁ РАЗ"};
inline constexpr Text free{"FREE", "ДАРОМ"};
inline constexpr Text noEnergy{"LOW ENERGY", "МАЛО ЭНЕРГИИ"};
inline constexpr Text noEnergyNote{"5 energy for a retry or the next stage", "5 энергии за повтор или этап"};
inline constexpr Text close{"CLOSE", "ЗАКРЫТЬ"};
inline constexpr Text energy{"ENERGY", "ЭНЕРГИЯ"};
inline constexpr Text cap{"CAP", "ЛИМИТ"};
}  // namespace stageText

namespace bonusText {
inline constexpr Text title{"BONUS LEVEL ", "БОНУС-УРОВЕНЬ "};
inline constexpr Text goal{"Pass the rings to win the reward", "Пройди кольца ради награды"};
inline constexpr Text counter{"RINGS / GOAL", "КОЛЬЦА / ЦЕЛЬ"};
inline constexpr Text won{"BONUS CLEAR", "БОНУС ПРОЙДЕН"};
inline constexpr Text wonNote{"Collect your reward on the level map", "Забери награду на карте уровней"};
}  // namespace bonusText

}  // namespace hx::levels
