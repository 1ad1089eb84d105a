#include "engine/core/engine.hpp"

#include <chrono>
#include <cstdio>

#include "engine/store/prefs.hpp"

namespace hx {

Engine::Engine(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed) {
  persistent_ = std::make_unique<Scene>(*this, "(kept)", -1);
  active_ = std::make_unique<Scene>(*this, "(none)", -1);
}

Engine::~Engine() {
  // Objects remove themselves from the registry as they die, so both scenes must go while objects_
  // still exists.
  active_.reset();
  persistent_.reset();
}

void Engine::addScene(std::string name, SceneBuilder build) { scenes_.push_back({std::move(name), std::move(build)}); }

int Engine::sceneIndex(std::string_view name) const noexcept {
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Engine::loadScene(int index) {
  if (index < 0 || index >= sceneCount()) {
    std::fprintf(stderr, "%s: no scene with index %d; staying in \"%s\"\n", platform_.name.c_str(), index,
                 active_->name().c_str());
    return false;
  }
  // A later request in the same frame replaces this one.
  pendingLoad_ = index;
  return true;
}

bool Engine::loadScene(std::string_view name) {
  const int index = sceneIndex(name);
  if (index < 0) {
    std::fprintf(stderr, "%s: no scene named \"%.*s\"; staying in \"%s\"\n", platform_.name.c_str(),
                 static_cast<int>(name.size()), name.data(), active_->name().c_str());
    return false;
  }
  pendingLoad_ = index;
  return true;
}

void Engine::openScene(int index) {
  if (beforeSceneLoad) beforeSceneLoad();
  // Opened outside a frame (start-up, tests): moves asked for since the last sweep still happen.
  active_->sweepDestroyed();
  active_.reset();
  clearColor = kDefaultClear;
  // Whatever the last scene left it at (a pause, slow time), a scene starts at full speed; its
  // own components may set another scale as they are created.
  time_.setTimeScale(1.0f);
  if (beforeSceneBuild) beforeSceneBuild(index);
  active_ = std::make_unique<Scene>(*this, scenes_.at(static_cast<std::size_t>(index)).name, index);
  active_->beginBuild();
  scenes_[static_cast<std::size_t>(index)].build(*active_);
  if (afterSceneBuild) afterSceneBuild(*active_);
  active_->endBuild();
  // What the frame wrote before the load and what the new scene wrote as it was built go in one commit.
  if (platform_.prefs) platform_.prefs->flushSoon();
}

void Engine::forEachScene(const std::function<void(Scene&)>& fn) {
  fn(*persistent_);
  fn(*active_);
}

void Engine::frame(float realSeconds) {
  const int steps = time_.beginFrame(realSeconds);
  if (platform_.clock) platform_.clock->advance(std::chrono::microseconds(static_cast<long long>(
                           static_cast<double>(time_.unscaledDeltaTime()) * 1e6)));
  forEachScene([](Scene& s) { s.startPending(); });
  if (onPhase) onPhase(FramePhase::Input);
  if (onInput) onInput();
  input_.dispatch(*this);
  if (onPhase) onPhase(FramePhase::Steps);
  for (int i = 0; i < steps; ++i) forEachScene([](Scene& s) { s.runFixedStep(); });
  // The ad service moves on with real time, like the store's writer: videos load and play
  // even while the game is paused.
  if (platform_.ads) platform_.ads->update(time_.unscaledDeltaTime());
  if (platform_.notifications && platform_.clock) platform_.notifications->update(platform_.clock->utcNow());
  if (onPhase) onPhase(FramePhase::Ticks);
  persistent_->runTicks();
  if (onPhase) onPhase(FramePhase::SceneTicks);
  active_->runTicks();
  const float gameDelta = time_.deltaTime();
  forEachScene([gameDelta](Scene& s) { s.runTweens(gameDelta); });
  const double now = time_.gameTime();
  forEachScene([now](Scene& s) { s.runScheduled(now); });
  if (onPhase) onPhase(FramePhase::End);
  forEachScene([](Scene& s) { s.sweepDestroyed(); });
  if (pendingLoad_) {
    const int index = *pendingLoad_;
    pendingLoad_.reset();
    openScene(index);
  }
  if (platform_.prefs) platform_.prefs->pump();
}

}  // namespace hx

namespace hx {

void Engine::setFocus(bool hasFocus) {
  // Held input is released and the store asked to flush before the components hear of the loss.
  if (!hasFocus) {
    input_.releaseAll();
    if (platform_.prefs) platform_.prefs->flushSoon();
  }
  forEachScene([hasFocus](Scene& s) {
    // Liveness is checked just before each call, since an earlier handler may have switched a
    // component off.
    for (Component* c : s.findComponents<Component>())
      if (c->live()) c->onAppFocus(hasFocus);
  });
}

}  // namespace hx
