/*
 * Shows the daily challenge's countdown and results on a label, rebuilding the text only when the
 * seconds or the played state change.
 */
#include "replay/daily_entry.hpp"

#include "core/countdown_text.hpp"
#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "replay/replay_desk.hpp"
#include "ui/texts.hpp"

namespace hx::replay {

void DailyEntry::tick() {
  const ReplayDesk* desk = ReplayDesk::of(engine());
  Label* l = status.get();
  if (!desk || !l) return;
  const DailyState d = desk->daily();
  // A text made once a second, not once a frame.
  const long long key = d.secondsLeft * 2 + (d.playedToday ? 1 : 0);
  // Ten seconds left gives 20 unplayed and 21 played, so either change is noticed.
  if (key == shown_) return;
  shown_ = key;
  const std::string left = countdownText(static_cast<double>(d.secondsLeft));
  l->text = d.playedToday ? ui::fill(playedPattern, {std::to_string(d.best), std::to_string(d.streak), left})
                          : ui::fill(openPattern, {left});
}

}  // namespace hx::replay
