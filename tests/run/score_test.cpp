/*
 * Scores rings by touching the hero with objects tagged "Record", then checks the stored best, the
 * latest result and the "best / score" label, and separately how floats turn into text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/float_text.hpp"
#include "run/run_rig.hpp"

namespace hx {
namespace {

using test::RunRig;

// Neither key changes below the best: with 12 stored, three rings leave 12 and -1. With 3 stored,
// five rings write 5 to both.
TEST(RunScore, BestIsRewrittenOnlyOnceTheScoreReachesIt) {
  struct Case {
    const char* what;
    std::optional<float> best, latest;  // stored before the run
    int rings;
    float wantBest, wantLatest;
    const char* label;
  } const cases[] = {
      {"first run ever", std::nullopt, std::nullopt, 1, 1.0f, 1.0f, "1 / 1"},
      {"equals the best", 3.0f, -1.0f, 3, 3.0f, 3.0f, "3 / 3"},
      {"passes the best", 3.0f, -1.0f, 5, 5.0f, 5.0f, "5 / 5"},
      {"stays below", 12.0f, -1.0f, 3, 12.0f, -1.0f, "12 / 3"},
  };
  for (const Case& c : cases) {
    RunRig r;
    if (c.best) r.t.prefs.setFloat(keys::Record, *c.best);
    if (c.latest) r.t.prefs.setFloat(keys::Record2, *c.latest);
    r.open();
    for (int i = 0; i < c.rings; ++i) {
      r.touch("Record");
      // Each touch needs its own step so that it counts as one ring.
      r.step();
    }
    EXPECT_EQ(r.t.prefs.getFloat(keys::Record), c.wantBest) << c.what;
    EXPECT_EQ(r.t.prefs.getFloat(keys::Record2), c.wantLatest) << c.what;
    EXPECT_EQ(r.widget<Label>("ScoreLabel").text, c.label) << c.what;
  }
}

TEST(RunScore, OtherTagsDoNotScore) {
  RunRig r;
  r.open();
  r.touch("Money");
  r.touch("Player");
  r.step();
  EXPECT_EQ(r.score().record, 0.0f);
  EXPECT_FALSE(r.t.prefs.hasKey(keys::Record2));
}

TEST(FloatText, WholeNumbersShowWithoutDecimals) {
  // Negative zero must lose its sign, and 100000 must not switch to exponent form.
  const std::pair<float, const char*> cases[] = {{12.0f, "12"}, {0.0f, "0"}, {-0.0f, "0"}, {-1.0f, "-1"},
                                                 {3.5f, "3.5"}, {100000.0f, "100000"}, {0.1f, "0.1"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(floatText(value), text);
}

}  // namespace
}  // namespace hx
