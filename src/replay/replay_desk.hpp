#pragma once
// What the screens ask of recorded runs, from the kept scene: the best run of a mode (for the
// ghost), the run being played (to share it), and the day's challenge.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "replay/recording.hpp"

namespace hx::replay {

class Recorder;
class ReplayTable;

struct DailyState {
  std::int32_t today = 0;     // days since 1970-01-01, UTC
  bool playedToday = false;
  std::int32_t best = 0;      // today's best, 0 before a run
  std::int32_t streak = 0;    // days played in a row, up to today or yesterday
  std::int64_t secondsLeft = 0;  // to the next challenge, at midnight UTC
};

class ReplayDesk : public Component {
 public:
  // The program's recorder and table; they outlive every scene.
  Recorder* recorder = nullptr;
  ReplayTable* table = nullptr;

  // The desk of the kept scene, or null (tests, replays).
  [[nodiscard]] static ReplayDesk* of(Engine& engine);

  // Starts the day's challenge: a survival run from the date's seed.
  void playDaily();
  [[nodiscard]] DailyState daily() const;
  // After a run of the day's challenge: its best and the days in a row.
  void noteDaily(const Recording& r);

  // The best kept run of the mode of the run being played, if any.
  [[nodiscard]] std::optional<Recording> bestOfCurrentMode() const;
  // The share code of the run being played, as it stands.
  [[nodiscard]] std::string shareCurrent() const;

  // The run the replay screen plays.
  std::optional<Recording> watching;
  // Opens the replay screen on the run being played, as it stands, or on a kept one.
  void watchCurrent();
  void watch(std::int64_t id);
};

}  // namespace hx::replay
