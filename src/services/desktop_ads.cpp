/*
 * Simulates an advertising service as a small state machine. Loading turns to ready through
 * update() alone, show() moves ready to showing, and close() goes back to loading, so each video
 * needs a fresh load. One clock serves both timed states, which is why every transition sets it
 * back to zero.
 */
#include "services/desktop_ads.hpp"

#include <cmath>
#include <cstdio>

#include "services/ad_config.hpp"

namespace hx {

void DesktopAds::initialize(std::string_view gameId, bool testMode) {
  if (initialized()) return;
  if (!ads::isGameId(gameId)) {
    std::fprintf(stderr, "hexorbit: ads: game id \"%.*s\" is not seven digits; no videos\n",
                 static_cast<int>(gameId.size()), gameId.data());
    return;
  }
  gameId_ = std::string(gameId);
  testMode_ = testMode;
  state_ = State::Loading;
  clock_ = 0.0f;
}

void DesktopAds::show(std::string_view placement) {
  if (state_ != State::Ready || placement.empty()) return;
  placement_ = std::string(placement);
  state_ = State::Showing;
  clock_ = 0.0f;
  ++shown_;
}

void DesktopAds::close() {
  // With the default 5 second video, a close at 4.9 seconds is ignored and one at 5.0 is accepted.
  if (!canClose()) return;
  state_ = State::Loading;
  clock_ = 0.0f;
}

std::optional<VideoProgress> DesktopAds::video() const {
  if (!showing()) return std::nullopt;
  return VideoProgress{clock_, timing_.videoSeconds, canClose()};
}

void DesktopAds::update(float realSeconds) {
  // A NaN step would make the clock NaN, no comparison with it would hold, and loading would not
  // end.
  if (!std::isfinite(realSeconds) || realSeconds <= 0.0f) return;
  switch (state_) {
    case State::Loading:
      clock_ += realSeconds;
      if (clock_ >= timing_.loadSeconds) {
        state_ = State::Ready;
        clock_ = 0.0f;
      }
      break;
    case State::Showing:
      clock_ += realSeconds;
      break;
    case State::Off:
    case State::Ready:
      break;
  }
}

}  // namespace hx
