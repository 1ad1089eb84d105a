/*
 * Turns each played run into a Recording by listening to four engine hooks. The build hook opens a
 * recording with the starting time, random state and settings, the phase hook counts frames and
 * samples the outcome, and the button hook adds events. The load hook or an outside call to
 * finish() closes it and passes it on. Frame numbers and the early or late mark must follow the
 * same phases as Playback, or the input would land elsewhere on replay.
 */
#include "replay/recorder.hpp"

#include <chrono>

#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx::replay {

// The trailing space is part of the "Level " and "Dungeon " prefixes, so a scene named "Levels" is
// not a run.
bool isRunScene(std::string_view name) noexcept {
  return name == "Survival" || name == "TwoPlayers" || name.starts_with("Bonus") || name.starts_with("Level ") ||
         name.starts_with("Dungeon ");
}

Recorder::Recorder(Engine& engine, Finished finished) : engine_(engine), finished_(std::move(finished)) {
  engine_.beforeSceneLoad = [this] { finish(); };
  engine_.beforeSceneBuild = [this](int index) { start(index); };
  engine_.onPhase = [this](FramePhase p) { onPhase(p); };
  engine_.onButton = [this](Button& b, ButtonAction a) { onButton(b, a); };
}

Recorder::~Recorder() {
  engine_.beforeSceneLoad = nullptr;
  engine_.beforeSceneBuild = nullptr;
  engine_.onPhase = nullptr;
  engine_.onButton = nullptr;
}

void Recorder::start(int sceneIndex) {
  const std::string& name = engine_.sceneName(sceneIndex);
  const bool daily = dailyArmed_ && name == "Survival";
  // A restart of the day's challenge is the day's challenge again; any other scene ends it.
  if (name != "Survival") dailyArmed_ = false;
  if (!isRunScene(name)) return;
  Recording r;
  r.scene = name;
  r.startMicros = engine_.clock().utcNow().time_since_epoch().count();
  if (daily) {
    r.daily = true;
    r.day = static_cast<std::int32_t>(
        std::chrono::floor<std::chrono::days>(engine_.clock().utcNow()).time_since_epoch().count());
    r.seed = dailySeed(r.day);
    // Every copy of the game draws the day's rings from the same seed.
    engine_.random().reseed(r.seed);
  }
  // Read after the reseed, so a daily run stores the state that verify() derives again from its
  // day.
  r.random = engine_.random().state();
  r.time = engine_.time().state();
  // Keys with no stored value are left out, so the replay's store lacks them too and the game
  // falls back on the same defaults.
  const auto values = engine_.prefs().snapshot();
  for (std::string_view key : runKeys())
    if (auto it = values.find(key); it != values.end()) r.settings.emplace_back(std::string(key), it->second);
  current_ = std::move(r);
  attached_ = false;
  window_ = Window::None;
  frame_ = 0;
  previous_ = last_ = endOutcome_ = RunOutcome{};
  end_ = EndWatch{};
  // Object ids from the scene before must not be matched against the new scene's buttons.
  known_.clear();
}

void Recorder::onPhase(FramePhase phase) {
  if (!current_) return;
  switch (phase) {
    case FramePhase::Input:
      ++frame_;
      window_ = Window::Input;
      break;
    case FramePhase::Ticks:
      window_ = Window::Kept;
      break;
    case FramePhase::Steps:
    case FramePhase::SceneTicks:
      window_ = Window::None;
      break;
    case FramePhase::End: {
      window_ = Window::None;
      if (!attached_) {
        probe_.attach(engine_.activeScene());
        attached_ = true;
      }
      previous_ = last_;
      last_ = probe_.sample();
      if (end_.note(last_.ended, frame_)) {
        endOutcome_ = last_;
        endOutcome_.digest = RunProbe::digest(engine_.activeScene(), last_.score);
      }
      break;
    }
  }
}

// Gives the button's place in the recording's name list, adding it on first use. The id lookup
// makes the scene search a one-time cost for each button.
std::uint16_t Recorder::buttonIndex(Button& button) {
  const ObjectId id = button.object().id();
  for (const auto& [known, index] : known_)
    if (known == id) return index;
  // The k-th button of a repeated name, in the scene's creation order.
  int ordinal = 0;
  for (Button* b : engine_.activeScene().findComponents<Button>()) {
    if (b == &button) break;
    if (b->object().name() == button.object().name()) ++ordinal;
  }
  std::string name = button.object().name();
  // The first button of a name is stored bare and the second as "LeftButton#1", the form
  // Playback::apply() splits again.
  if (ordinal > 0) {
    name += '#';
    name += std::to_string(ordinal);
  }
  auto& names = current_->buttons;
  std::uint16_t index = 0;
  while (index < names.size() && names[index] != name) ++index;
  if (index == names.size()) names.push_back(std::move(name));
  known_.emplace_back(id, index);
  return index;
}

void Recorder::onButton(Button& button, ButtonAction action) {
  // Kept are only presses on run buttons of the active scene that arrive in an input window.
  if (!current_ || window_ == Window::None || !button.partOfRun || &button.scene() != &engine_.activeScene()) return;
  const std::uint16_t index = buttonIndex(button);
  current_->events.push_back({frame_, index, action, window_ == Window::Kept});
}

Recording Recorder::closed(Recording r) const {
  if (end_.frame > 0) {
    r.frames = end_.frame;
    r.claimed = endOutcome_;
  } else {
    // Left in play: the frame that left is not part of the run.
    r.frames = frame_ > 0 ? frame_ - 1 : 0;
    r.claimed = {previous_.score, false, 0};
  }
  // Drops input from after the cut, which decode() would refuse as events past the last frame.
  std::erase_if(r.events, [&r](const RecordedEvent& e) { return e.frame > r.frames; });
  return r;
}

std::optional<Recording> Recorder::snapshot() const {
  if (!current_) return std::nullopt;
  return closed(*current_);
}

void Recorder::finish() {
  if (!current_) return;
  Recording r = closed(std::move(*current_));
  // Cleared before the callback, so recording() is already false there and a second finish() does
  // nothing.
  current_.reset();
  if (r.frames == 0) return;
  if (finished_) finished_(std::move(r));
}

}  // namespace hx::replay
