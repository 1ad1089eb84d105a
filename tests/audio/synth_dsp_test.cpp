#include "engine/audio/synth_dsp.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace hx::dsp {
namespace {

TEST(AudioDsp, FinishKeepsAnythingInsideTheRails) {
  const double inf = std::numeric_limits<double>::infinity();
  const Buffer wild{0.0, 1e9, -3e9, 0.25, std::nan(""), inf, -inf, -5e8};
  const Clip c = finish(wild, 0.9, 2.0);
  ASSERT_EQ(c.pcm.size(), wild.size());
  const int rail = static_cast<int>(0.9 * 32767) + 1;
  for (const std::int16_t s : c.pcm) EXPECT_LE(std::abs(static_cast<int>(s)), rail);
  EXPECT_EQ(c.pcm[0], 0);
  EXPECT_EQ(c.pcm[4], 0);  // NaN and infinities come out silent, not as garbage
  EXPECT_EQ(c.pcm[5], 0);
  EXPECT_NEAR(std::abs(c.pcm[2]), 0.9 * 32767, 1.0);  // the loudest lands on the peak asked for
  EXPECT_GT(c.pcm[1], 0);
  EXPECT_LT(c.pcm[7], 0);
  // Asking for more than full scale still leaves the rails untouched.
  const Clip hot = finish(Buffer{1.0, -1.0}, 5.0, 1.0);
  EXPECT_LT(std::abs(static_cast<int>(hot.pcm[1])), 32767);
  const Clip silent = finish(Buffer(8, 0.0), 0.9, 1.0);
  EXPECT_EQ(silent.pcm, std::vector<std::int16_t>(8, 0));
}

TEST(AudioDsp, NotesPastTheEndOfALoopSoundAtItsStart) {
  Buffer loop(10, 0.0);
  addWrapped(loop, 7, 6, [](std::size_t i) { return static_cast<double>(i + 1); });
  EXPECT_EQ(loop, (Buffer{4, 5, 6, 0, 0, 0, 0, 1, 2, 3}));
  Buffer twice(4, 0.0);
  addWrapped(twice, 2, 9, [](std::size_t) { return 1.0; });  // longer than the loop
  EXPECT_EQ(twice, (Buffer{2, 2, 3, 2}));
}

// A loop made a block at a time sums every sample as one buffer of the whole loop does, for notes
// inside a block, across blocks, over the seam and longer than the loop.
TEST(AudioDsp, BlocksOfALoopAddUpToTheWholeLoop) {
  struct Note {
    std::size_t start, length;
  };
  const std::vector<Note> notes{{0, 3}, {2, 5}, {7, 6}, {9, 1}, {4, 23}, {13, 2}, {3, 0}};
  auto write = [&notes](auto& bus) {
    for (const Note& n : notes) {
      int calls = 0;  // a note's state moves on with every sample, whether it is kept or not
      addWrapped(bus, n.start, n.length, [&calls, &n](std::size_t i) {
        EXPECT_EQ(static_cast<int>(i), calls++);
        return static_cast<double>(n.start * 100 + i + 1);
      });
    }
  };
  Buffer whole(10, 0.0);
  write(whole);
  for (const std::size_t size : {1u, 3u, 4u, 10u}) {
    Buffer joined;
    for (std::size_t at = 0; at < whole.size(); at += size) {
      LoopBlock block{whole.size(), at, Buffer(std::min(size, whole.size() - at), 0.0)};
      write(block);
      joined.insert(joined.end(), block.samples.begin(), block.samples.end());
    }
    EXPECT_EQ(joined, whole) << "blocks of " << size;
  }
}

// A looped echo must sound exactly like the middle of three plain repeats.
TEST(AudioDsp, LoopedEchoMatchesAMiddleRepeat) {
  Buffer dry(100, 0.0);
  dry[3] = 1.0;
  dry[90] = -0.5;  // its echoes run over the seam
  const std::size_t delay = 17;
  const Buffer looped = loopedEcho(dry, delay, 0.5, 0.4);

  Buffer repeats;
  for (int r = 0; r < 40; ++r) repeats.insert(repeats.end(), dry.begin(), dry.end());
  echo(repeats, delay, 0.5, 0.4);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    EXPECT_NEAR(looped[i], repeats[20 * dry.size() + i], 1e-9) << "sample " << i;
  }
  EXPECT_NE(looped[(90 + delay) % dry.size()], 0.0);
}

}  // namespace
}  // namespace hx::dsp
