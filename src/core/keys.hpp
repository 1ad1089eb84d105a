#pragma once
// Every preferences key of the game, in one place. Values are the stored names; never rename.
#include <string>
#include <string_view>

namespace hx::keys {

// Wallet and meters.
inline constexpr std::string_view coin = "coin";
// The crystal balance that the shop pays into and that Menu and HPBar show; the entry named
// crystal below is a separate one.
inline constexpr std::string_view almaz = "almaz";
inline constexpr std::string_view key = "key";
inline constexpr std::string_view kubok = "kubok";
inline constexpr std::string_view energy = "energy";
// HPBar cuts energy down to this cap; both start at 100 on a first run.
inline constexpr std::string_view maxenergy = "maxenergy";
// Stamped with the current UTC time when Menu is created and on each of HPBar's fixed steps.
inline constexpr std::string_view LastSaveTime = "LastSaveTime";
// Holds text ready for display, not a number: energhiaSeconds reads it with getString.
inline constexpr std::string_view ttt = "ttt";
// A different entry from coin: Bank empties this one into that one.
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view crystal = "crystal";

// Survival run.
inline constexpr std::string_view Record = "Record";
inline constexpr std::string_view Record2 = "Record2";
// An identifier cannot begin with a digit, so this name and the next three turn the stored form
// round.
inline constexpr std::string_view Stage2 = "2Stage";
inline constexpr std::string_view Stage3 = "3Stage";
inline constexpr std::string_view Stage4 = "4Stage";
inline constexpr std::string_view Stage5 = "5Stage";
inline constexpr std::string_view baf = "baf";
inline constexpr std::string_view lTotal = "lTotal";
inline constexpr std::string_view dTotal = "dTotal";
inline constexpr std::string_view tTotal = "tTotal";
inline constexpr std::string_view ArmorNumber = "ArmorNumber";
inline constexpr std::string_view LittleNumber = "LittleNumber";
inline constexpr std::string_view TimeNumber = "TimeNumber";

// Power-up levels and stocks.
inline constexpr std::string_view MaxTimeLittle = "MaxTimeLittle";
// Starts at 1 on a first run, against 10 for MaxTimeLittle and 5 for MaxTime.
inline constexpr std::string_view MaxArmor = "MaxArmor";
inline constexpr std::string_view MaxTime = "MaxTime";
inline constexpr std::string_view lvllittle = "lvllittle";
inline constexpr std::string_view lvlarm = "lvlarm";
inline constexpr std::string_view lvltime = "lvltime";
inline constexpr std::string_view litl = "litl";
inline constexpr std::string_view def = "def";
inline constexpr std::string_view tim = "tim";
inline constexpr std::string_view litlhero = "litlhero";
inline constexpr std::string_view defhero = "defhero";
inline constexpr std::string_view timhero = "timhero";
inline constexpr std::string_view sk1 = "sk1";

// Level campaign.
inline constexpr std::string_view gs = "gs";
inline constexpr std::string_view lvlnext = "lvlnext";
inline constexpr std::string_view lvlnext1 = "lvlnext1";
inline constexpr std::string_view gamestar = "gamestar";
inline constexpr std::string_view xp = "xp";
inline constexpr std::string_view pve = "pve";
inline constexpr std::string_view st = "st";
inline constexpr std::string_view du1 = "du1";
inline constexpr std::string_view kubok1 = "kubok1";

// Heroes.
inline constexpr std::string_view nrhero = "nrhero";

// Two-player mode.
inline constexpr std::string_view Record2P = "Record2P";
inline constexpr std::string_view Record22P = "Record22P";
inline constexpr std::string_view Player2Int = "Player2Int";

// Rewards and missions.
inline constexpr std::string_view currentStreak = "currentStreak";
inline constexpr std::string_view lastClaimedTime = "lastClaimedTime";
inline constexpr std::string_view day = "day";
inline constexpr std::string_view lastOpen = "lastOpen";
inline constexpr std::string_view lastOpen1 = "lastOpen1";
inline constexpr std::string_view adsX = "adsX";
inline constexpr std::string_view spin = "spin";
inline constexpr std::string_view adsnr = "adsnr";

// Settings.
inline constexpr std::string_view msl = "msl";
inline constexpr std::string_view msr = "msr";
inline constexpr std::string_view volume = "volume";
inline constexpr std::string_view svol = "svol";
inline constexpr std::string_view lang = "lang";
inline constexpr std::string_view tut = "tut";
// Our own, beside the catalogue: play for everyone (0 off, 1 on).
inline constexpr std::string_view calmVisuals = "calmVisuals";
inline constexpr std::string_view highContrast = "highContrast";
// Pulses on a wall hit and a pickup where the device vibrates (0 off, 1 on; absent: on).
inline constexpr std::string_view vibration = "vibration";
// The faint hero of the best run beside the player's (0 off, 1 on; absent: on).
inline constexpr std::string_view ghost = "ghost";
// The day's challenge: the last day played (days since 1970-01-01, UTC), its best, and the
// days played in a row up to it.
inline constexpr std::string_view dailyDay = "dailyDay";
inline constexpr std::string_view dailyBest = "dailyBest";
inline constexpr std::string_view dailyStreak = "dailyStreak";

// Families built from a positive number: 12curentLVL, 7curentLVL1, 10lvlhero.
[[nodiscard]] inline std::string curentLVL(int stage) { return std::to_string(stage) + "curentLVL"; }
// The last 1 is a fixed suffix, not part of the stage, so stage 1 gives "1curentLVL1" beside
// "1curentLVL".
[[nodiscard]] inline std::string curentLVL1(int stage) { return std::to_string(stage) + "curentLVL1"; }
[[nodiscard]] inline std::string lvlhero(int hero) { return std::to_string(hero) + "lvlhero"; }
// "NumberGameLevel1" ... "NumberGameLevel8", "NumberLevel1" ... "NumberLevel8", "go1" ... "go10", "goo1" ... "goo5".
[[nodiscard]] inline std::string NumberGameLevel(int world) { return "NumberGameLevel" + std::to_string(world); }
// The result is a temporary string: pass it straight to a call or keep it as std::string, because
// a string_view kept from it would dangle.
[[nodiscard]] inline std::string NumberLevel(int world) { return "NumberLevel" + std::to_string(world); }
[[nodiscard]] inline std::string go(int n) { return "go" + std::to_string(n); }
// Cannot clash with go: the number follows the prefix directly, so 1 gives "goo1" here and "go1"
// there.
[[nodiscard]] inline std::string goo(int n) { return "goo" + std::to_string(n); }

}  // namespace hx::keys
