#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/loop_feed.hpp"

namespace hx {
namespace {

// A loop of 1000 samples counting up, so any lost, doubled or reordered sample shows.
class Counting final : public PcmLoop {
 public:
  void read(std::span<std::int16_t> out) override {
    for (auto& v : out) {
      v = static_cast<std::int16_t>(at_);
      at_ = (at_ + 1) % 1000;
    }
  }

 private:
  int at_ = 0;
};

LoopFeed::Maker counting() {
  return [] { return std::make_unique<Counting>(); };
}

// Taken in pieces of any size, the feed hands out the loop in order, many times round its ring.
TEST(LoopFeed, HandsOutTheLoopInOrder) {
  LoopFeed feed(counting(), 300);
  std::vector<std::int16_t> heard;
  std::vector<std::int16_t> piece(97);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (heard.size() < 5000 && std::chrono::steady_clock::now() < deadline) {
    const std::size_t n = feed.take(piece);
    if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(n));
  }
  ASSERT_GE(heard.size(), 5000u);
  for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<std::int16_t>(i % 1000)) << i;
}

// Stopped (or never given a loop) it hands out nothing, and it closes while its worker waits
// for room in a full ring.
TEST(LoopFeed, StopsAndClosesCleanly) {
  std::vector<std::int16_t> piece(64);
  {
    LoopFeed full(counting(), 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the ring fills; the worker waits
    full.stop();
    EXPECT_EQ(full.take(piece), 0u);
  }
  { LoopFeed waiting(counting(), 50); }  // closed without a stop
  LoopFeed none(LoopFeed::Maker{}, 50);
  EXPECT_EQ(none.take(piece), 0u);
  LoopFeed nothing([] { return std::unique_ptr<PcmLoop>(); }, 50);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(nothing.take(piece), 0u);
}

}  // namespace
}  // namespace hx
