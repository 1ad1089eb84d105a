/*
 * Shapes buffers of doubles with fades and echoes, then turns them into 16-bit clips through a
 * soft limiter. The limiter needs the loudest sample of the whole sound, so block-made loops are
 * run through once to find it and again for the output. That second run either fills a clip in
 * memory or happens afresh in each play, on a clone of the source. Both rely on restart() bringing
 * back the same samples.
 */
#include "engine/audio/synth_dsp.hpp"

#include <algorithm>
#include <limits>

namespace hx::dsp {

void fadeOut(Buffer& x, double seconds) {
  const std::size_t n = std::min(x.size(), samplesFor(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    const double left = static_cast<double>(n - 1 - i);  // samples still to go
    // With n = 4 the gains are about 0.85, 0.5, 0.15 and 0, so the last sample is exactly silent.
    x[x.size() - n + i] *= rampUp(left, static_cast<double>(n));
  }
}

// An echo shrinks by the feedback once per delay, and -27.7 is about ln(1e-12). With feedback 0.5,
// a delay of 11025 and a loop of 44100 samples, that is 40 delays, or 10 rounds. Feedback of 1 or
// more never dies away, so it gets the cap of 1000.
LoopEcho::LoopEcho(std::size_t loop, std::size_t delay, double feedback, double wet)
    : line_(delay, 0.0), feedback_(feedback), wet_(wet) {
  if (loop == 0 || delay == 0) return;
  // Warm up until the echoes of earlier rounds have died away (below 1e-12).
  const double rounds = std::abs(feedback) < 1.0
                            ? -27.7 / std::log(std::max(std::abs(feedback), 1e-9)) * static_cast<double>(delay) /
                                  static_cast<double>(loop)
                            : 1000.0;
  warmups_ = static_cast<int>(std::clamp(std::ceil(rounds), 1.0, 1000.0));
}

// Updates the delay line as apply() does but gives no output. The position carries over between
// calls, so blocks must come in loop order and whole rounds must be finished before apply().
void LoopEcho::warm(const Buffer& dry) {
  if (line_.empty()) return;
  for (const double v : dry) {
    line_[k_] = v + feedback_ * line_[k_];
    if (++k_ == line_.size()) k_ = 0;
  }
}

void LoopEcho::apply(Buffer& block) {
  if (line_.empty()) return;
  for (double& v : block) {
    // Read before it is overwritten: the slot still holds what went in `delay` samples ago.
    const double d = line_[k_];
    line_[k_] = v + feedback_ * d;
    if (++k_ == line_.size()) k_ = 0;
    v += wet_ * d;
  }
}

Buffer loopedEcho(const Buffer& dry, std::size_t delay, double feedback, double wet) {
  if (dry.empty() || delay == 0) return dry;
  LoopEcho echo(dry.size(), delay, feedback, wet);
  for (int pass = 0; pass < echo.warmups(); ++pass) echo.warm(dry);
  Buffer out = dry;
  echo.apply(out);
  return out;
}

// The line starts empty, so the first `delay` samples stay dry, and echoes due after the buffer's
// end are lost.
void echo(Buffer& x, std::size_t delay, double feedback, double wet) {
  if (x.empty() || delay == 0) return;
  Buffer line(delay, 0.0);
  std::size_t k = 0;
  for (double& v : x) {
    const double d = line[k];
    line[k] = v + feedback * d;
    if (++k == delay) k = 0;
    v += wet * d;
  }
}

namespace {

// The soft limiter of finish(), once the loudest sample is known.
struct Limiter {
  // Members are initialised in this order, and scale is computed from d, so d must stay ahead of
  // it.
  double loudest, d, scale;
  // Dividing by tanh(d) puts the loudest sample exactly at the peak: with peak 0.8 it becomes 0.8
  // * 32767, rounded to 26214. The clamp to 0.999 keeps results inside 16 bits.
  Limiter(double loud, double peak, double drive)
      : loudest(loud),
        d(std::max(drive, 0.01)),
        scale(std::clamp(peak, 0.0, 0.999) * std::numeric_limits<std::int16_t>::max() / std::tanh(d)) {}
  [[nodiscard]] std::int16_t operator()(double v) const {
    if (!std::isfinite(v) || !(loudest > 0.0)) return 0;  // a broken sample, or a silent loop, stays silent
    return static_cast<std::int16_t>(std::lround(std::tanh(d * v / loudest) * scale));  // |tanh| <= tanh(d)
  }
};

// Takes the maximum so far, so that calls can be chained over blocks; infinities and NaNs are
// passed over, as one would spoil the scale for the whole sound.
double loudestOf(const Buffer& x, double loudest) {
  for (const double v : x) {
    if (std::isfinite(v)) loudest = std::max(loudest, std::abs(v));
  }
  return loudest;
}

}  // namespace

Clip finish(const Buffer& x, double peak, double drive) {
  Clip clip;
  clip.sampleRate = kRate;
  clip.pcm.assign(x.size(), 0);
  const double loudest = loudestOf(x, 0.0);
  if (!(loudest > 0.0)) return clip;
  const Limiter limit(loudest, peak, drive);
  for (std::size_t i = 0; i < x.size(); ++i) clip.pcm[i] = limit(x[i]);
  return clip;
}

namespace {

// Blocks are zeroed because sources may add into them. A loop of 10 samples in blocks of 4 gives
// begins 0, 4 and 8, the last block holding 2. blockSamples must be above 0 or the walk never
// ends.
template <class Each>
void eachBlock(LoopSource& source, std::size_t blockSamples, Each&& each) {
  const std::size_t n = source.length();
  LoopBlock block{n, 0, {}};
  source.restart();
  for (std::size_t at = 0; at < n; at += blockSamples) {
    block.begin = at;
    block.samples.assign(std::min(blockSamples, n - at), 0.0);
    source.next(block);
    each(block);
  }
}

}  // namespace

Clip finishLoop(LoopSource& source, double peak, double drive, std::size_t blockSamples) {
  Clip clip;
  clip.sampleRate = kRate;
  blockSamples = std::max<std::size_t>(blockSamples, 1);
  double loudest = 0.0;
  eachBlock(source, blockSamples, [&](const LoopBlock& b) { loudest = loudestOf(b.samples, loudest); });
  // Held only from here: while the first pass runs, the clip this one replaces can go.
  clip.pcm.assign(source.length(), 0);
  if (!(loudest > 0.0)) return clip;
  const Limiter limit(loudest, peak, drive);
  eachBlock(source, blockSamples, [&](const LoopBlock& b) {
    for (std::size_t i = 0; i < b.samples.size(); ++i) clip.pcm[b.begin + i] = limit(b.samples[i]);
  });
  return clip;
}

namespace {

// One play of a finished loop: a block of doubles and its samples, never more.
class FinishedLoop final : public PcmLoop {
 public:
  // The length is read through source_, not the parameter, which has been moved from by then; this
  // needs source_ declared before block_.
  FinishedLoop(std::unique_ptr<LoopSource> source, const Limiter& limit, std::size_t block)
      : source_(std::move(source)), limit_(limit), block_{source_->length(), 0, {}}, size_(std::max<std::size_t>(block, 1)) {
    source_->restart();
  }

  void read(std::span<std::int16_t> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      if (pos_ == pcm_.size()) refill();
      const std::size_t n = std::min(out.size() - done, pcm_.size() - pos_);
      std::copy_n(pcm_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out.begin() + static_cast<std::ptrdiff_t>(done));
      pos_ += n;
      done += n;
    }
  }

 private:
  void refill() {
    const std::size_t n = block_.loop;
    // Blocks stop at the loop's end and never span the seam. The first refill skips this, as the
    // constructor has already restarted the source.
    if (at_ == n) {
      source_->restart();  // the echo comes round the seam as it does in the whole loop
      at_ = 0;
    }
    block_.begin = at_;
    block_.samples.assign(std::min(size_, n - at_), 0.0);
    source_->next(block_);
    pcm_.resize(block_.samples.size());
    for (std::size_t i = 0; i < pcm_.size(); ++i) pcm_[i] = limit_(block_.samples[i]);
    at_ += pcm_.size();
    pos_ = 0;
  }

  std::unique_ptr<LoopSource> source_;
  Limiter limit_;
  LoopBlock block_;
  std::size_t size_;
  std::size_t at_ = 0;  // where the next block begins
  std::vector<std::int16_t> pcm_;
  std::size_t pos_ = 0;
};

}  // namespace

Clip streamLoop(std::unique_ptr<LoopSource> source, double peak, double drive, std::size_t blockSamples,
                std::size_t playBlock) {
  Clip clip;
  clip.sampleRate = kRate;
  if (!source || source->length() == 0) return clip;
  double loudest = 0.0;
  eachBlock(*source, std::max<std::size_t>(blockSamples, 1),
            [&](const LoopBlock& b) { loudest = loudestOf(b.samples, loudest); });
  clip.streamLength = source->length();
  source->rest();  // only ever copied from now on
  const Limiter limit(loudest, peak, drive);
  // Shared because std::function needs a copyable callable, which a captured unique_ptr would
  // prevent.
  std::shared_ptr<const LoopSource> made = std::move(source);  // copied by each play, never changed
  clip.stream = [made, limit, playBlock]() -> std::unique_ptr<PcmLoop> {
    // Each play owns its clone, so plays of one clip keep separate positions; FinishedLoop's
    // restart() remakes what rest() let go.
    return std::make_unique<FinishedLoop>(made->clone(), limit, playBlock);
  };
  return clip;
}

Buffer wholeLoop(LoopSource& source) {
  Buffer out;
  // One block spans the whole loop, so the callback runs at most once and may move the samples
  // out; an empty loop gives an empty buffer.
  eachBlock(source, std::max<std::size_t>(source.length(), 1), [&](LoopBlock& b) { out = std::move(b.samples); });
  return out;
}

}  // namespace hx::dsp
