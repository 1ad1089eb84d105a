// The simulation's own trigonometry: exact where the answer is, within a float's last bits of
// the C library elsewhere, and the same bits on every platform (no C library inside).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/core/exact_math.hpp"
#include "engine/core/math.hpp"

namespace hx {
namespace {

TEST(ExactMath, QuarterTurnsAreExactAndTheRestIsClose) {
  struct Case {
    double degrees;
    float sin, cos;
  };
  const Case exact[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}, {-90, -1, 0}, {450, 1, 0},
                        {-720, 0, 1}};
  for (const Case& c : exact) {
    const exact::SinCos t = exact::sinCosDegrees(c.degrees);
    EXPECT_EQ(t.sin, c.sin) << c.degrees;
    EXPECT_EQ(t.cos, c.cos) << c.degrees;
  }
  for (double d = -1000.0; d <= 1000.0; d += 7.3) {
    const exact::SinCos t = exact::sinCosDegrees(d);
    const double r = d * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(t.sin, std::sin(r), 2e-7) << d;
    EXPECT_NEAR(t.cos, std::cos(r), 2e-7) << d;
  }
  EXPECT_TRUE(std::isnan(exact::sinCosDegrees(INFINITY).sin));
}

TEST(ExactMath, Atan2CoversEveryQuadrantAndTheAxes) {
  const float pts[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {3, -0.2f}, {-0.5f, 7}};
  for (const auto& p : pts) EXPECT_NEAR(exact::atan2(p[1], p[0]), std::atan2(p[1], p[0]), 3e-7) << p[0] << "," << p[1];
  EXPECT_EQ(exact::atan2(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(exact::atan2(0.0f, -1.0f), std::atan2(0.0f, -1.0f));
  EXPECT_EQ(exact::hypot(3.0f, 4.0f), 5.0f);
}

TEST(ExactMath, TransformsTurnWithIt) {
  // Half turns land exactly, so an orbit comes back to where it started.
  Vec2 p{0.0f, 2.5f};
  for (int i = 0; i < 4; ++i) p = rotated(p, 90.0f);
  EXPECT_EQ(p, (Vec2{0.0f, 2.5f}));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(Affine::trs({}, 180.0f, {1, 1}).a), std::bit_cast<std::uint32_t>(-1.0f));
}

}  // namespace
}  // namespace hx
