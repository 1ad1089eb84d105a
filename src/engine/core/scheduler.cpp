/*
 * Keeps delayed calls and routine wake-ups in one binary heap sorted by due time, and the routines
 * themselves in a separate list. An entry holds either a function or a bare coroutine handle,
 * while the frame behind that handle belongs to routines_. run() takes due entries off the heap
 * one by one, and finished routines are freed afterwards by sweepFinished.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>

namespace hx {
namespace {
struct Later {
  template <class E>
  bool operator()(const E& a, const E& b) const noexcept {
    // The standard heap puts its largest element in front, so ordering by later puts the earliest
    // there. With equal due times, seq 3 runs before seq 5.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
};
}  // namespace

void Scheduler::push(Entry e) {
  e.seq = seq_++;
  entries_.push_back(std::move(e));
  std::push_heap(entries_.begin(), entries_.end(), Later{});
}

void Scheduler::callAt(ObjectId owner, double due, std::function<void()> fn) {
  push(Entry{due, 0, owner, std::move(fn), {}});
}

void Scheduler::wakeAt(ObjectId owner, double due, std::coroutine_handle<> h) {
  push(Entry{due, 0, owner, {}, h});
}

void Scheduler::start(ObjectId owner, Routine routine) {
  if (routine.done()) return;
  const auto h = routine.handle();
  // Stored before the first resume so the frame has an owner while it runs. The handle was copied
  // out beforehand because the routine is moved from here.
  routines_.push_back(Owned{owner, std::move(routine)});
  h.resume();
  sweepFinished();
}

void Scheduler::run(double now, const std::function<bool(ObjectId)>& alive) {
  while (!entries_.empty() && entries_.front().due <= now) {
    std::pop_heap(entries_.begin(), entries_.end(), Later{});
    // Moved out and popped before it runs, since the callback may push new entries and reallocate
    // the heap.
    Entry e = std::move(entries_.back());
    entries_.pop_back();
    if (!alive(e.owner)) continue;
    if (e.fn) {
      e.fn();
    } else if (e.wake && !e.wake.done()) {
      e.wake.resume();
    }
  }
  sweepFinished();
}

void Scheduler::dropOwner(ObjectId owner) {
  const auto before = entries_.size();
  std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  // Erasing from the middle breaks the heap order, so it is rebuilt whenever something was
  // removed.
  if (entries_.size() != before) std::make_heap(entries_.begin(), entries_.end(), Later{});
  // Entries and routines go together: an entry left behind could hold a handle to a destroyed
  // frame.
  std::erase_if(routines_, [owner](const Owned& o) { return o.owner == owner; });
}

void Scheduler::moveOwners(const std::vector<ObjectId>& owners, Scheduler& target) {
  if (&target == this || owners.empty()) return;
  const auto owned = [&owners](ObjectId id) { return std::find(owners.begin(), owners.end(), id) != owners.end(); };
  std::vector<Entry> moving;
  for (auto& e : entries_)
    if (owned(e.owner)) moving.push_back(std::move(e));
  if (!moving.empty()) {
    // Moved-from entries still carry their owner id, a plain integer, so this test finds them.
    std::erase_if(entries_, [&owned](const Entry& e) { return owned(e.owner); });
    std::make_heap(entries_.begin(), entries_.end(), Later{});
    // Same due order at the destination, ties still first come first served.
    std::sort(moving.begin(), moving.end(), [](const Entry& a, const Entry& b) { return Later{}(b, a); });
    // push() assigns fresh sequence numbers from the target, so pushing in sorted order is what
    // preserves ties.
    for (auto& e : moving) target.push(std::move(e));
  }
  for (auto& o : routines_)
    if (owned(o.owner)) target.routines_.push_back(std::move(o));
  // These routines were moved from and hold no handle, so erasing them destroys no frame.
  std::erase_if(routines_, [&owned](const Owned& o) { return owned(o.owner); });
}

void Scheduler::clear() {
  entries_.clear();
  routines_.clear();
}

void Scheduler::sweepFinished() {
  std::erase_if(routines_, [](const Owned& o) { return o.routine.done(); });
}

}  // namespace hx
