#pragma once
// Tweens of one float over game time, each owned by an object and dropped with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scheduler.hpp"

namespace hx {

enum class Ease { Linear, InBack };

using TweenId = std::uint64_t;

class Tweens {
 public:
  struct Def {
    float from = 0.0f;
    float to = 1.0f;
    float seconds = 1.0f;
    Ease ease = Ease::Linear;
    std::function<void(float)> apply;  // called with each new value, the last one exactly `to`
    std::function<void()> done;        // after the last value
  };

  // Ids come from `ids`, one count shared by every scene's tweens, so a tween that moves to
  // another scene with its object keeps an id no tween there has.
  explicit Tweens(TweenId& ids) noexcept;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  // Applies `from` at once; later values follow advance().
  TweenId start(ObjectId owner, Def def);
  // Moves every tween on by `seconds` of game time; finished ones call `done` and go. A tween
  // whose owner `alive` rejects (destroyed earlier in the frame) runs nothing more and goes.
  void advance(float seconds, const std::function<bool(ObjectId)>& alive);
  // Hands every running tween of these owners to another list, where it goes on as it was.
  void moveOwners(const std::vector<ObjectId>& owners, Tweens& target);
  void stop(TweenId id) noexcept;
  void dropOwner(ObjectId owner) noexcept;
  void clear() noexcept;
  [[nodiscard]] bool running(TweenId id) const noexcept;
  [[nodiscard]] std::size_t size() const noexcept;

 private:
  struct Entry;
  // Boxed, so a callback that starts a tween does not move the one running.
  std::vector<std::unique_ptr<Entry>> entries_;
  TweenId* ids_;
  bool advancing_ = false;
  void sweep() noexcept;
};

}  // namespace hx
