#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>
#include <thread>
#include <vector>

#include "content/sound/tracks.hpp"
#include "engine/audio/clip_bank.hpp"
#include "support/loudness.hpp"

namespace hx {
namespace {

// The ten tracks as the game holds them, made once for the suite: making them is the slow part.
class MusicTracks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int n = 1; n <= music::kTrackCount; ++n) held_.push_back(music::trackClip(n));
  }
  static void TearDownTestSuite() { held_.clear(); }
  static const Clip& held(int n) { return held_.at(static_cast<std::size_t>(n - 1)); }

 private:
  static inline std::vector<Clip> held_;
};

// Ten loops of sixteen bars, each at a tempo of its own, repeating without a click.
TEST_F(MusicTracks, TenDifferentSeamlessLoops) {
  std::set<long> lengths;
  for (int n = 1; n <= music::kTrackCount; ++n) {
    const Clip& clip = held(n);
    ASSERT_GT(clip.pcm.size(), 44100u * 10) << n;
    lengths.insert(static_cast<long>(clip.pcm.size()));
    if (n >= 2) {
      const double bpm = music::styles()[static_cast<std::size_t>(n - 2)].bpm;
      EXPECT_NEAR(clip.seconds(), 16.0 * 4.0 * 60.0 / bpm, 0.01) << n;
    }
    int peak = 0;
    for (std::int16_t v : clip.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << n;
    // Across the seam the wave moves no more than it does between neighbouring samples.
    const int seam = std::abs(clip.pcm.front() - clip.pcm.back());
    EXPECT_LT(seam, peak / 8) << n;
  }
  EXPECT_EQ(lengths.size(), static_cast<std::size_t>(music::kTrackCount));
  EXPECT_TRUE(music::track(0).empty());
  EXPECT_TRUE(music::track(11).empty());
}

// The tracks are even with each other, so no track jumps out when a scene opens, and none clips.
TEST_F(MusicTracks, EvenLoudnessAndHeadroom) {
  double quietest = 0.0, loudest = -100.0;
  for (int n = 1; n <= music::kTrackCount; ++n) {
    const Clip& clip = held(n);
    const double level = test::loudnessOf(clip.pcm, clip.sampleRate).integrated;
    EXPECT_NEAR(level, -16.0, 0.5) << n;
    EXPECT_LE(test::truePeakOf(clip.pcm), -1.0) << n;
    quietest = std::min(quietest, level);
    loudest = std::max(loudest, level);
  }
  EXPECT_LE(loudest - quietest, 1.0);
}

// Made a block at a time (the last one short), a track is the same to the sample as made in one
// piece: the notes across blocks, the hiss of the drums and the echo over the seam all carry on.
TEST_F(MusicTracks, BlocksMakeTheSameTrack) {
  for (const int n : {1, 2}) {  // the first track is written apart from the styled ones
    const Clip& blocks = held(n);
    ASSERT_NE(blocks.pcm.size() % music::kTrackBlock, 0u) << n;
    const Clip whole = dsp::finish(music::track(n), music::ceiling(n), music::kDrive);
    ASSERT_EQ(blocks.pcm.size(), whole.pcm.size()) << n;
    EXPECT_TRUE(blocks.pcm == whole.pcm) << n;
  }
}

// Made as it plays, a track is the held track to the sample, on round the seam (where the echo
// comes back in); each play starts at the first sample whatever an earlier play has read.
TEST_F(MusicTracks, StreamedTrackIsTheHeldTrack) {
  for (const int n : {1, 2}) {
    const Clip& whole = held(n);
    const Clip streamed = music::trackStream(n, 2 * 44100 + 17);  // blocks that never meet the seam evenly
    ASSERT_TRUE(streamed.streamed()) << n;
    EXPECT_TRUE(streamed.pcm.empty()) << n;
    ASSERT_EQ(streamed.streamLength, whole.pcm.size()) << n;
    EXPECT_FLOAT_EQ(streamed.seconds(), whole.seconds()) << n;

    const auto first = streamed.stream();
    std::vector<std::int16_t> heard(whole.pcm.size() + 30000);
    for (std::size_t at = 0; at < heard.size(); at += 7919)
      first->read(std::span(heard).subspan(at, std::min<std::size_t>(7919, heard.size() - at)));
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) wrong += heard[i] != whole.pcm[i % whole.pcm.size()];
    EXPECT_EQ(wrong, 0u) << n;

    std::vector<std::int16_t> again(1000);
    streamed.stream()->read(again);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.pcm.begin())) << n;
  }
  EXPECT_TRUE(music::trackStream(0).empty());
  EXPECT_TRUE(music::trackStream(11).empty());
}

// A long clip lives while something holds it, and is made again when asked after that.
TEST(ClipBank, LongClipsAreKeptOnlyWhileUsed) {
  ClipBank bank;
  int made = 0;
  bank.addLong(ClipId(7), [&made] {
    ++made;
    return Clip{std::vector<std::int16_t>(10, 1), 44100};
  });
  auto a = bank.getSoon(ClipId(7));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(bank.getSoon(ClipId(7)), a);
  EXPECT_EQ(made, 1);
  a.reset();
  EXPECT_NE(bank.getSoon(ClipId(7)), nullptr);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(bank.getSoon(ClipId(8)), nullptr);
}

// Made ahead on a helper, each clip is made once and get() hands out that one, waiting for it
// if need be; a clip added afterwards is still made when asked for.
TEST(ClipBank, ClipsMadeAheadAreMadeOnce) {
  ClipBank bank;
  std::atomic<int> made{0};
  for (int id = 1; id <= 3; ++id)
    bank.add(ClipId(id), [id, &made] {
      ++made;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return Clip{std::vector<std::int16_t>(static_cast<std::size_t>(id), 1), 44100};
    });
  bank.makeAllSoon();
  bank.add(ClipId(4), [&made] {
    ++made;
    return Clip{std::vector<std::int16_t>(4, 1), 44100};
  });
  for (int id = 3; id >= 1; --id) {
    const auto clip = bank.get(ClipId(id));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->pcm.size(), static_cast<std::size_t>(id));
    EXPECT_EQ(bank.get(ClipId(id)), clip);
  }
  ASSERT_NE(bank.get(ClipId(4)), nullptr);
  EXPECT_EQ(bank.get(ClipId(4))->pcm.size(), 4u);
  EXPECT_EQ(made.load(), 4);
}

TEST(ClipBank, InTheBackgroundAClipArrivesLater) {
  ClipBank bank;
  bank.setBackground(true);
  bank.addLong(ClipId(1), [] { return Clip{std::vector<std::int16_t>(10, 1), 44100}; });
  std::shared_ptr<const Clip> clip;
  for (int i = 0; i < 2000 && !clip; ++i) {
    clip = bank.getSoon(ClipId(1));
    if (!clip) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_NE(clip, nullptr);
}

}  // namespace
}  // namespace hx
