#include "engine/audio/loop_feed.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace hx {

LoopFeed::LoopFeed(Maker make, std::size_t pieceSamples)
    : piece_(std::max<std::size_t>(pieceSamples, 1)), ring_(2 * piece_) {
  if (!make) return;
  try {
    worker_ = std::thread([this, make = std::move(make)] { run(make); });
  } catch (const std::system_error&) {
    stop_ = true;  // no thread to be had: the loop stays silent rather than stalling the game
  }
}

LoopFeed::~LoopFeed() {
  stop();
  if (worker_.joinable()) worker_.join();
}

void LoopFeed::stop() noexcept {
  stop_.store(true);
  wake_.notify_all();
}

std::size_t LoopFeed::queued() const noexcept { return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire); }

std::size_t LoopFeed::take(std::span<std::int16_t> out) noexcept {
  if (stop_.load(std::memory_order_relaxed)) return 0;
  const std::size_t r = read_.load(std::memory_order_relaxed);
  const std::size_t n = std::min(out.size(), written_.load(std::memory_order_acquire) - r);
  const std::size_t size = ring_.size();
  for (std::size_t i = 0; i < n; ++i) out[i] = ring_[(r + i) % size];
  read_.store(r + n, std::memory_order_release);
  return n;
}

void LoopFeed::run(const Maker& make) {
  std::unique_ptr<PcmLoop> loop = make();
  if (!loop) return;
  std::vector<std::int16_t> piece(piece_);
  const std::size_t size = ring_.size();
  // Checks a few times a piece whether there is room: the mixer never has to wake the worker.
  const auto nap = std::chrono::milliseconds(15);
  while (!stop_.load()) {
    loop->read(piece);  // made while the ring still holds the last piece
    {
      std::unique_lock lock(sleep_);
      while (!stop_.load() && size - queued() < piece_) wake_.wait_for(lock, nap);
    }
    if (stop_.load()) break;
    const std::size_t w = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < piece_; ++i) ring_[(w + i) % size] = piece[i];
    written_.store(w + piece_, std::memory_order_release);
  }
}

}  // namespace hx
