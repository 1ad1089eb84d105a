#pragma once
// A recorded run: what it needs to repeat exactly and nothing else. The scene, the seed and the
// engine's time at the start, the stored settings and levels that shape the run, and the input
// as it reached the run's buttons, frame by frame; then the outcome the run claims.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/prefs.hpp"

namespace hx::replay {

// Versions of the recording's layout this game reads; newer ones are refused.
inline constexpr std::uint32_t kRecordingVersion = 1;

struct RecordedEvent {
  std::uint32_t frame = 0;   // 1 is the first frame after the scene opened
  std::uint16_t button = 0;  // index into Recording::buttons
  ButtonAction action = ButtonAction::Press;
  // After the frame's input phase (the autopilot steers while the frame ticks).
  bool late = false;
  constexpr bool operator==(const RecordedEvent&) const noexcept = default;
};

// What a run came to at a frame: its score, whether it is over, and a digest of every
// colliding object's state (positions, turns, sizes) that a changed input would not keep.
struct RunOutcome {
  std::int32_t score = 0;
  bool ended = false;
  std::uint32_t digest = 0;
  constexpr bool operator==(const RunOutcome&) const noexcept = default;
};

struct Recording {
  std::uint32_t version = kRecordingVersion;
  std::string scene;          // the scene's name ("Survival", "Level 12", ...)
  bool daily = false;         // the day's challenge: seed from the date
  std::int32_t day = 0;       // days since 1970-01-01 (UTC) of a daily run
  std::uint64_t seed = 0;     // a daily run's seed (its source starts from it), else 0
  Random::State random{};     // the random source as the scene is built
  std::int64_t startMicros = 0;  // the clock (UTC) as the run began
  Time::State time{};
  std::vector<std::pair<std::string, PrefValue>> settings;  // keys present at the start
  std::vector<std::string> buttons;  // object names; "#k" marks the k-th of a repeated name
  std::vector<RecordedEvent> events;
  std::uint32_t frames = 0;   // frames the recording covers: to the run's end when it ended
  RunOutcome claimed{};
};

struct DecodeError {
  enum class Kind { Unreadable, Damaged, Newer } kind = Kind::Unreadable;
  std::string message;
};

[[nodiscard]] std::string encode(const Recording& r);
[[nodiscard]] std::variant<Recording, DecodeError> decode(std::string_view bytes);

// One word for the run's mode and stage: "survival", "daily:2027-01-02", "level:12", "dungeon:3",
// "bonus:5", "two-players". Bests are kept per such word.
[[nodiscard]] std::string modeName(const Recording& r);
// A daily run's seed for its day: the same on every copy of the game.
[[nodiscard]] std::uint64_t dailySeed(std::int32_t day) noexcept;
// "2027-01-02" for a day count.
[[nodiscard]] std::string dayText(std::int32_t day);

}  // namespace hx::replay
