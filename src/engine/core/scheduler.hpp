#pragma once
// Delayed calls and routine wake-ups, ordered by game time, owned per object.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/routine.hpp"

namespace hx {

using ObjectId = std::uint32_t;

class Scheduler {
 public:
  void callAt(ObjectId owner, double due, std::function<void()> fn);
  void wakeAt(ObjectId owner, double due, std::coroutine_handle<> h);
  // Takes ownership of a routine and runs it until its first wait.
  void start(ObjectId owner, Routine routine);
  // Runs everything due at `now`, in due order; calls queued meanwhile for `now` run too.
  // Work of an owner that `alive` rejects is skipped: it was destroyed earlier in the frame.
  void run(double now, const std::function<bool(ObjectId)>& alive);
  // Hands every pending call and routine of these owners to another scheduler.
  void moveOwners(const std::vector<ObjectId>& owners, Scheduler& target);
  // Drops every pending call and routine of an object.
  void dropOwner(ObjectId owner);
  void clear();
  [[nodiscard]] std::size_t pending() const noexcept { return entries_.size(); }

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    ObjectId owner;
    std::function<void()> fn;
    std::coroutine_handle<> wake;
  };
  struct Owned {
    ObjectId owner;
    Routine routine;
  };
  void push(Entry e);
  void sweepFinished();

  std::vector<Entry> entries_;  // binary heap, earliest first
  std::vector<Owned> routines_;
  std::uint64_t seq_ = 0;
};

// Awaitable that suspends a routine for `seconds` of game time.
struct WaitSeconds {
  Scheduler* scheduler;
  ObjectId owner;
  double due;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { scheduler->wakeAt(owner, due, h); }
  void await_resume() const noexcept {}
};

}  // namespace hx
