#pragma once
// A loop made on a worker thread a little ahead of the mixer, into a small ring. The mixer's
// thread takes samples without ever waiting or locking; the worker sleeps while the ring is full.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/clip.hpp"

namespace hx {

class LoopFeed {
 public:
  using Maker = std::function<std::unique_ptr<PcmLoop>()>;
  // The loop is made on the worker, so starting costs the caller nothing; the ring holds two
  // pieces: one for the mixer to take while the worker makes the next.
  LoopFeed(Maker make, std::size_t pieceSamples);
  ~LoopFeed();  // stops the worker and waits for the piece it is making
  LoopFeed(const LoopFeed&) = delete;
  LoopFeed& operator=(const LoopFeed&) = delete;

  // Any one thread: the next samples in order, at most out.size(); fewer (even none) while the
  // worker has not caught up, and none once stopped.
  std::size_t take(std::span<std::int16_t> out) noexcept;
  // Any thread: the worker lets go of the loop after the piece it is making.
  void stop() noexcept;

 private:
  void run(const Maker& make);
  [[nodiscard]] std::size_t queued() const noexcept;

  std::size_t piece_;
  std::vector<std::int16_t> ring_;
  std::atomic<std::size_t> written_{0};  // samples ever written and read; ring positions modulo its size
  std::atomic<std::size_t> read_{0};
  std::atomic<bool> stop_{false};
  std::mutex sleep_;
  std::condition_variable wake_;
  std::thread worker_;  // last: starts once everything it uses is in place
};

}  // namespace hx
