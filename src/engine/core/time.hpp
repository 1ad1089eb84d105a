#pragma once
// Engine time: real frame time in, scaled game time and fixed steps out.
namespace hx {

class Time {
 public:
  // What decides the next frames' steps and game times: a recorded run starts from it again.
  struct State {
    double gameTime = 0.0;
    double accumulator = 0.0;
    float timeScale = 1.0f;
  };
  [[nodiscard]] State state() const noexcept { return {gameTime_, accumulator_, timeScale_}; }
  void restore(const State& s) noexcept {
    gameTime_ = s.gameTime;
    accumulator_ = s.accumulator;
    setTimeScale(s.timeScale);
  }

  static constexpr float kMaxFrame = 0.1f;  // caps catch-up after a stall
  static constexpr int kMaxStepsPerFrame = 8;

  // Starts a frame of `realSeconds`; returns how many fixed steps are due.
  int beginFrame(float realSeconds) noexcept;

  [[nodiscard]] float deltaTime() const noexcept { return delta_; }
  [[nodiscard]] float unscaledDeltaTime() const noexcept { return unscaled_; }
  [[nodiscard]] float fixedDeltaTime() const noexcept { return fixedDelta_; }
  [[nodiscard]] double gameTime() const noexcept { return gameTime_; }
  [[nodiscard]] double realTime() const noexcept { return realTime_; }
  [[nodiscard]] float timeScale() const noexcept { return timeScale_; }
  [[nodiscard]] long long frameCount() const noexcept { return frames_; }

  void setTimeScale(float scale) noexcept { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  void setFixedDeltaTime(float seconds) noexcept { fixedDelta_ = seconds; }

 private:
  float delta_ = 0.0f;
  float unscaled_ = 0.0f;
  float fixedDelta_ = 0.02f;
  float timeScale_ = 1.0f;
  double accumulator_ = 0.0;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  long long frames_ = 0;
};

}  // namespace hx
