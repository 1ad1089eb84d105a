/*
 * Serves the screens from two sources, the recorder's run in progress and the table's stored runs,
 * and keeps the daily challenge's day, best and streak in the preferences. Stored runs arrive as
 * bytes and go through decode, and one that is absent or does not decode ends the request with no
 * result. To show a replay, the recording is put in watching first and the Replay scene is loaded
 * after it.
 */
#include "replay/replay_desk.hpp"

#include <chrono>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/prefs.hpp"
#include "replay/recorder.hpp"
#include "replay/replay_table.hpp"
#include "replay/share_code.hpp"

namespace hx::replay {

ReplayDesk* ReplayDesk::of(Engine& engine) { return engine.persistentScene().findComponent<ReplayDesk>(); }

void ReplayDesk::playDaily() {
  // Arming comes before the load. With no recorder the Survival scene still opens, with nothing
  // armed.
  if (recorder) recorder->armDaily();
  engine().loadScene("Survival");
}

DailyState ReplayDesk::daily() const {
  using namespace std::chrono;
  const SysTime now = engine().clock().utcNow();
  const auto day = floor<days>(now);
  DailyState d;
  d.today = static_cast<std::int32_t>(day.time_since_epoch().count());
  // Counted from the start of the current UTC day: at 18:00 it gives 21600, at midnight exactly a
  // full 86400.
  d.secondsLeft = duration_cast<seconds>(day + days{1} - now).count();
  const Prefs& p = engine().prefs();
  const int last = p.getInt(keys::dailyDay, -1);
  d.playedToday = last == d.today;
  d.best = d.playedToday ? p.getInt(keys::dailyBest) : 0;
  // A streak lives while yesterday's challenge was played: today's is still to come.
  d.streak = last == d.today || last == d.today - 1 ? p.getInt(keys::dailyStreak) : 0;
  return d;
}

void ReplayDesk::noteDaily(const Recording& r) {
  if (!r.daily) return;
  Prefs& p = engine().prefs();
  const int last = p.getInt(keys::dailyDay, -1);
  // A further run on the same day can only raise the best; the day and the streak were settled by
  // the first.
  if (last == r.day) {
    if (r.claimed.score > p.getInt(keys::dailyBest)) p.setInt(keys::dailyBest, r.claimed.score);
    return;
  }
  // With day 100 stored and a streak of 3, a run on day 101 makes it 4, while one on day 103
  // starts again at 1.
  const int streak = last == r.day - 1 ? p.getInt(keys::dailyStreak) + 1 : 1;
  p.setInt(keys::dailyDay, r.day);
  p.setInt(keys::dailyBest, r.claimed.score);
  p.setInt(keys::dailyStreak, streak);
}

std::optional<Recording> ReplayDesk::bestOfCurrentMode() const {
  if (!recorder || !table || !recorder->current()) return std::nullopt;
  const auto run = table->best(modeName(*recorder->current()));
  if (!run) return std::nullopt;
  auto decoded = decode(run->bytes);
  if (!std::holds_alternative<Recording>(decoded)) return std::nullopt;
  return std::get<Recording>(std::move(decoded));
}

void ReplayDesk::watchCurrent() {
  if (!recorder) return;
  auto r = recorder->snapshot();
  if (!r) return;
  watching = std::move(r);
  engine().loadScene("Replay");
}

void ReplayDesk::watch(std::int64_t id) {
  if (!table) return;
  const auto run = table->get(id);
  if (!run) return;
  auto decoded = decode(run->bytes);
  if (!std::holds_alternative<Recording>(decoded)) return;
  watching = std::get<Recording>(std::move(decoded));
  engine().loadScene("Replay");
}

std::string ReplayDesk::shareCurrent() const {
  if (!recorder) return {};
  const auto r = recorder->snapshot();
  return r ? shareCode(*r) : std::string{};
}

}  // namespace hx::replay
