/*
 * Runs a recording again on an engine and judges whether it makes the result it claims. verify()
 * fills a throwaway store with the recorded settings, builds a headless engine on it, has Playback
 * open the scene, and steps frames until the recorded count is reached. Playback works from the
 * engine's phase hook: the Input and Ticks phases hand events to buttons, and the End phase
 * samples the outcome. The verdict comes from the first check that fails, with the score compared
 * last.
 */
#include "replay/playback.hpp"

#include <fmt/core.h>

#include <array>
#include <memory>

#include "core/keys.hpp"
#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"
#include "replay/share_code.hpp"

namespace hx::replay {

std::span<const std::string_view> lookKeys() noexcept {
  static constexpr std::array<std::string_view, 5> kKeys{keys::lang, keys::calmVisuals, keys::highContrast, keys::volume,
                                                         keys::svol};
  return kKeys;
}

namespace {

// Keeps the stored type: an integer, a float and a text each go through their own setter.
void put(Prefs& p, std::string_view key, const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) p.setInt(key, *i);
  else if (const auto* f = std::get_if<float>(&value)) p.setFloat(key, *f);
  else p.setString(key, std::get<std::string>(value));
}

}  // namespace

void seedSandbox(Prefs& sandbox, const Recording& r) {
  for (const auto& [key, value] : r.settings) put(sandbox, key, value);
}

// A look key the player never stored is skipped, so the sandbox keeps whatever it had for it.
void copyLooks(const std::map<std::string, PrefValue, std::less<>>& mine, Prefs& sandbox) {
  for (std::string_view key : lookKeys())
    if (auto it = mine.find(key); it != mine.end()) put(sandbox, key, it->second);
}

Playback::Playback(Engine& engine, const Recording& recording) : engine_(engine), recording_(recording) {
  engine_.onPhase = [this](FramePhase p) { onPhase(p); };
}

Playback::~Playback() { engine_.onPhase = nullptr; }

bool Playback::open() {
  const int index = engine_.sceneIndex(recording_.scene);
  if (index < 0) return false;
  // Time and random state go back before the scene opens, because the recorder took them before
  // the scene was built; draws made during the build then repeat too.
  engine_.time().restore(recording_.time);
  engine_.random().restore(recording_.random);
  engine_.openScene(index);
  return true;
}

void Playback::apply(bool late) {
  const auto& events = recording_.events;
  // Events wait in recorded order, and the loop stops at the first one that belongs to another
  // frame or to the other half of this one.
  while (next_ < events.size() && events[next_].frame == frame_ && events[next_].late == late) {
    const RecordedEvent& e = events[next_++];
    const std::string& entry = recording_.buttons.at(e.button);
    // "name#k": the k-th button of that name, in creation order.
    std::string name = entry;
    int ordinal = 0;
    // "LeftButton#1" splits into the name "LeftButton" and ordinal 1, the second such button. An
    // entry without a number means ordinal 0, which is how the recorder writes the first one.
    if (const auto hash = entry.rfind('#'); hash != std::string::npos && hash + 1 < entry.size()) {
      name = entry.substr(0, hash);
      ordinal = std::atoi(entry.c_str() + hash + 1);
    }
    Button* target = nullptr;
    // The ordinal counts down only on buttons whose name matches, so other buttons in between do
    // not shift the choice.
    for (Button* b : engine_.activeScene().findComponents<Button>())
      if (b->object().name() == name && ordinal-- == 0) {
        target = b;
        break;
      }
    const bool acts = target && target->interactable && target->live();
    // Only the first miss is kept, as later ones may just follow from it. A release that finds no
    // usable button is not counted. Frames start at 1, which leaves 0 free to mean no miss.
    if (!acts && e.action != ButtonAction::Release && missingAt_ == 0) {
      missingAt_ = frame_;
      missingButton_ = entry;
    }
    if (!target) continue;
    switch (e.action) {
      case ButtonAction::Press: target->press(); break;
      case ButtonAction::Release: target->release(); break;
      case ButtonAction::Click: target->click(); break;
    }
  }
}

void Playback::onPhase(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      // Counted up before any event is given, as in the recorder, so the first frame is 1 on both
      // sides.
      ++frame_;
      // Early events of an earlier frame cannot come any more: a late one was out of order.
      while (next_ < recording_.events.size() && recording_.events[next_].frame < frame_) ++next_;
      apply(false);
      break;
    case FramePhase::Ticks:
      apply(true);
      break;
    case FramePhase::Steps:
    case FramePhase::SceneTicks:
      break;
    case FramePhase::End: {
      // The probe is attached at the end of the first frame, the same point at which the recorder
      // attaches its own.
      if (!attached_) {
        probe_.attach(engine_.activeScene());
        attached_ = true;
      }
      outcome_ = probe_.sample();
      end_.note(outcome_.ended, frame_);
      // The digest is taken only when the run is over at the recorded last frame, the one moment
      // it can be compared with the claim.
      if (outcome_.ended && frame_ == recording_.frames)
        outcome_.digest = RunProbe::digest(engine_.activeScene(), outcome_.score);
      break;
    }
  }
}

std::string summary(const Recording& r, std::int32_t score) {
  std::string line = modeName(r);
  // A run that is not the day's starts where the source stood: its first word names it.
  if (!r.daily) line += " seed " + fmt::format("{:016x}", r.random[0]);
  return line + " score " + std::to_string(score) + " frames " + std::to_string(r.frames);
}

Verdict verify(const Recording& r, const SceneRegistrar& registerScenes) {
  Verdict v;
  v.frames = r.frames;
  // A daily run must carry both the seed of its day and the random state that seed produces, so
  // neither can differ alone.
  if (r.daily && (r.seed != dailySeed(r.day) || r.random != Random(dailySeed(r.day)).state())) {
    v.kind = Verdict::Kind::Daily;
    v.line = "the daily run's seed is not that of " + dayText(r.day);
    return v;
  }
  Prefs sandbox;
  seedSandbox(sandbox, r);
  // The clock starts at the recorded moment, not at the present one.
  ManualClock clock{SysTime{std::chrono::microseconds{r.startMicros}}};
  // A recorded run meets no video: a headless replay offers none.
  NoAds ads;
  NullDevice device;
  Platform platform;
  platform.prefs = &sandbox;
  platform.clock = &clock;
  platform.ads = &ads;
  platform.device = &device;
  platform.name = "replay";
  auto engine = std::make_unique<Engine>(platform, 1);
  registerScenes(*engine);
  // Declared after the engine and so destroyed before it; the destructor clears a hook on an
  // engine that still exists.
  Playback play(*engine, r);
  if (!play.open()) {
    v.kind = Verdict::Kind::Unreadable;
    v.line = "no scene named \"" + r.scene + "\" in this game";
    return v;
  }
  // A run played with its frames at the headless step, as it was recorded.
  while (!play.done()) engine->frame(1.0f / 60.0f);
  const RunOutcome& got = play.outcome();
  v.outcome = got;
  auto input = [&v](std::string why) {
    v.kind = Verdict::Kind::Input;
    v.line = "the recorded input does not make the recorded run: " + std::move(why);
  };
  // The order of these checks matters: a missing button or a wrong end explains a different score,
  // so the score is judged only once the input has held up.
  if (play.missingAt() > 0) {
    input("at frame " + std::to_string(play.missingAt()) + " there is no \"" + play.missingButton() + "\" to press");
  } else if (r.claimed.ended && !got.ended) {
    input("the run is still in play at frame " + std::to_string(r.frames) + ", where it ended");
  } else if (!r.claimed.ended && got.ended) {
    input("the run ends at frame " + std::to_string(play.endFrame()) + ", before the recording does");
  } else if (r.claimed.ended && play.endFrame() != r.frames) {
    input("the run ends at frame " + std::to_string(play.endFrame()) + ", not " + std::to_string(r.frames));
  } else if (r.claimed.ended && got.digest != r.claimed.digest) {
    input("its final state differs");
  } else if (got.score != r.claimed.score) {
    v.kind = Verdict::Kind::Score;
    v.line = "the claimed score " + std::to_string(r.claimed.score) + " is not what the run makes: it scores " +
             std::to_string(got.score);
  } else {
    v.line = summary(r, got.score);
  }
  return v;
}

// A code that cannot be decoded gets its verdict here without starting an engine; the decoder's
// message becomes the player's line.
Verdict verifyCode(std::string_view code, const SceneRegistrar& registerScenes) {
  auto decoded = fromCode(code);
  if (auto* e = std::get_if<DecodeError>(&decoded)) {
    Verdict v;
    v.kind = e->kind == DecodeError::Kind::Damaged ? Verdict::Kind::Damaged
             : e->kind == DecodeError::Kind::Newer ? Verdict::Kind::Newer
                                                  : Verdict::Kind::Unreadable;
    v.line = e->message;
    return v;
  }
  return verify(std::get<Recording>(decoded), registerScenes);
}

}  // namespace hx::replay
