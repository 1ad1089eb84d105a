#include "replay/viewer.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "replay/replay_desk.hpp"
#include "ui/texts.hpp"

namespace hx::replay {
namespace {

// Skipping plays this many frames a frame: a ten-minute run reaches its end in a few seconds.
constexpr std::uint32_t kSkipFrames = 2400;

}  // namespace

ReplayViewer::ReplayViewer() = default;

// The view is on the same object and goes with it in the same sweep: nothing draws in between.
ReplayViewer::~ReplayViewer() {
  play_.reset();
  engine_.reset();
}

void ReplayViewer::onCreate() {
  ReplayDesk* desk = ReplayDesk::of(engine());
  if (!desk || !desk->watching || !registerScenes) return;
  run_ = *desk->watching;
  sandbox_ = std::make_unique<Prefs>();
  // The player's language and looks, then what the run started from.
  copyLooks(engine().prefs().snapshot(), *sandbox_);
  seedSandbox(*sandbox_, run_);
  clock_ = std::make_unique<ManualClock>(SysTime{std::chrono::microseconds{run_.startMicros}});
  Platform p;
  p.prefs = sandbox_.get();
  p.clock = clock_.get();
  p.ads = &ads_;
  p.device = &device_;
  p.name = "replay";
  engine_ = std::make_unique<Engine>(p, 1);
  registerScenes(*engine_);
  play_ = std::make_unique<Playback>(*engine_, run_);
  if (!play_->open()) {
    play_.reset();
    return;
  }
  if (EngineView* v = view.get()) v->shown = engine_.get();
  show();
}

std::uint32_t ReplayViewer::frame() const noexcept { return play_ ? play_->frame() : 0; }

void ReplayViewer::advance(std::uint32_t frames) {
  engine_->view = engine().view;
  for (std::uint32_t i = 0; i < frames && !play_->done(); ++i) engine_->frame(1.0f / 60.0f);
}

void ReplayViewer::tick() {
  if (!play_) return;
  if (skipping_) advance(kSkipFrames);
  else if (!paused_) advance(static_cast<std::uint32_t>(speed_));
  if (play_->done()) skipping_ = false;
  show();
}

void ReplayViewer::show() {
  Label* l = status.get();
  if (!l || !play_) return;
  const std::string score = std::to_string(play_->outcome().score);
  if (play_->done()) l->text = ui::fill(endPattern, {score});
  else if (paused_) l->text = ui::fill(pausedPattern, {score});
  else l->text = ui::fill(statusPattern, {std::to_string(speed_), score});
}

void ReplayViewer::PauseButton() { paused_ = !paused_; }
void ReplayViewer::Speed1() { speed_ = 1, paused_ = false; }
void ReplayViewer::Speed2() { speed_ = 2, paused_ = false; }
void ReplayViewer::Speed4() { speed_ = 4, paused_ = false; }
void ReplayViewer::SkipToEnd() { skipping_ = true; }

}  // namespace hx::replay
