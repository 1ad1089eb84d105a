#pragma once
// Rewarded videos on the desktop: after initialising, a video "loads" for a moment, then plays
// full screen for a few seconds (drawn by AdOverlay) until the player closes it, after which the
// next one loads. Timing follows the real frame time the engine feeds in.
#include <string>
#include <string_view>

#include "engine/platform/services.hpp"

namespace hx {

class DesktopAds final : public AdService {
 public:
  struct Timing {
    float loadSeconds = 1.5f;
    float videoSeconds = 5.0f;
  };
  DesktopAds() = default;
  explicit DesktopAds(Timing timing) : timing_(timing) {}

  [[nodiscard]] bool isSupported() const override { return true; }
  // Refuses an identifier that is not seven digits; initialising again changes nothing.
  void initialize(std::string_view gameId, bool testMode) override;
  [[nodiscard]] bool isReady() const override { return state_ == State::Ready; }
  // Starts the loaded video; ignored when none is ready.
  void show(std::string_view placement) override;
  void update(float realSeconds) override;
  [[nodiscard]] bool showing() const override { return state_ == State::Showing; }

  // For the overlay that draws the video.
  [[nodiscard]] float played() const noexcept { return clock_; }
  [[nodiscard]] float videoSeconds() const noexcept { return timing_.videoSeconds; }
  // The close button works once the video has played through.
  [[nodiscard]] bool canClose() const noexcept { return showing() && clock_ >= timing_.videoSeconds; }
  void close() override;
  [[nodiscard]] std::optional<VideoProgress> video() const override;
  [[nodiscard]] bool initialized() const noexcept { return !gameId_.empty(); }
  [[nodiscard]] const std::string& placement() const noexcept { return placement_; }
  [[nodiscard]] int shown() const noexcept { return shown_; }

 private:
  enum class State { Off, Loading, Ready, Showing };
  Timing timing_{};
  State state_ = State::Off;
  float clock_ = 0.0f;
  std::string gameId_;
  std::string placement_;
  bool testMode_ = false;
  int shown_ = 0;
};

}  // namespace hx
