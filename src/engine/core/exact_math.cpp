#include "engine/core/exact_math.hpp"

#include <cmath>

namespace hx::exact {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Taylor series on [-pi/4, pi/4], far below a float's last bit there.
double sinSeries(double x) noexcept {
  const double x2 = x * x;
  double term = x, sum = x;
  for (int n = 1; n <= 9; ++n) {
    term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double cosSeries(double x) noexcept {
  const double x2 = x * x;
  double term = 1.0, sum = 1.0;
  for (int n = 1; n <= 9; ++n) {
    term = -term * x2 / static_cast<double>((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// Sine and cosine of `degrees` in double, reduced to an octant first (fmod is exact).
void sinCos(double degrees, double& s, double& c) noexcept {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  // Quarter turns are exact; the rest is at most 45 degrees either side.
  const double quarter = std::floor((d + 45.0) / 90.0);
  const double rest = (d - quarter * 90.0) * (kPi / 180.0);
  const double rs = sinSeries(rest);
  const double rc = cosSeries(rest);
  switch (static_cast<int>(quarter) & 3) {
    case 0: s = rs; c = rc; break;
    case 1: s = rc; c = -rs; break;
    case 2: s = -rs; c = -rc; break;
    default: s = -rc; c = rs; break;
  }
}

// atan of t in [0, 1]: halve the angle twice, then the series converges fast.
double atanUnit(double t) noexcept {
  for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
  const double t2 = t * t;
  double term = t, sum = t;
  for (int n = 1; n <= 12; ++n) {
    term = -term * t2;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return sum * 4.0;
}

}  // namespace

SinCos sinCosDegrees(double degrees) noexcept {
  if (!std::isfinite(degrees)) return {NAN, NAN};
  double s = 0.0, c = 1.0;
  sinCos(degrees, s, c);
  return {static_cast<float>(s), static_cast<float>(c)};
}

float sinRadians(float radians) noexcept {
  return sinCosDegrees(static_cast<double>(radians) * (180.0 / kPi)).sin;
}

float cosRadians(float radians) noexcept {
  return sinCosDegrees(static_cast<double>(radians) * (180.0 / kPi)).cos;
}

float atan2(float y, float x) noexcept {
  if (std::isnan(x) || std::isnan(y)) return NAN;
  const double ax = std::fabs(static_cast<double>(x));
  const double ay = std::fabs(static_cast<double>(y));
  if (ax == 0.0 && ay == 0.0) return std::signbit(x) ? (std::signbit(y) ? -static_cast<float>(kPi) : static_cast<float>(kPi)) : y;
  double a = 0.0;
  if (std::isinf(ax) || std::isinf(ay)) {
    a = std::isinf(ax) ? (std::isinf(ay) ? kPi / 4.0 : 0.0) : kPi / 2.0;
  } else if (ay <= ax) {
    a = atanUnit(ay / ax);
  } else {
    a = kPi / 2.0 - atanUnit(ax / ay);
  }
  if (std::signbit(x)) a = kPi - a;
  if (std::signbit(y)) a = -a;
  return static_cast<float>(a);
}

float hypot(float x, float y) noexcept {
  const double dx = x, dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace hx::exact
