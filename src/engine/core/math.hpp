/*
 * Gives the engine its 2D vectors, turns, affine maps and colours as plain values that share no
 * state. Sines, cosines and vector lengths come from the exact helpers, while angle wrapping and
 * uniformScale use the standard functions. An Affine made by trs scales first, then turns, then
 * shifts, and operator* chains such maps with the right operand applied first.
 */
#pragma once
// Small value types for 2D transforms. Angles are in degrees, counterclockwise, y up.
#include <cmath>
#include <numbers>

#include "engine/core/exact_math.hpp"

namespace hx {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  constexpr Vec2 operator+(Vec2 o) const noexcept { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const noexcept { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const noexcept { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const noexcept = default;
  [[nodiscard]] float length() const noexcept { return exact::hypot(x, y); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  constexpr bool operator==(const Vec3&) const noexcept = default;
};

[[nodiscard]] inline constexpr float toRadians(float degrees) noexcept {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

[[nodiscard]] inline Vec2 rotated(Vec2 v, float degrees) noexcept {
  const exact::SinCos t = exact::sinCosDegrees(degrees);
  return {v.x * t.cos - v.y * t.sin, v.x * t.sin + v.y * t.cos};
}

// Wraps an angle into (-180, 180].
[[nodiscard]] inline float wrapDegrees(float a) noexcept {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so a single correction
  // is enough: 190 becomes -170, and -540 becomes -180 and then 180.
  a = std::fmod(a, 360.0f);
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

// Column-major 2x3 affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  [[nodiscard]] static Affine trs(Vec2 t, float degrees, Vec2 scale) noexcept {
    const exact::SinCos turn = exact::sinCosDegrees(degrees);
    const float cs = turn.cos;
    const float sn = turn.sin;
    // The first two pairs are where the scaled x and y axes land. At 90 degrees with scale (2, 1),
    // the point (1, 0) goes to about (0, 2) before t is added.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
  }
  [[nodiscard]] constexpr Vec2 apply(Vec2 p) const noexcept {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  // Leaves out the translation, for directions and offsets, which must not shift with the origin.
  [[nodiscard]] constexpr Vec2 applyLinear(Vec2 p) const noexcept {
    return {a * p.x + c * p.y, b * p.x + d * p.y};
  }
  [[nodiscard]] constexpr Affine operator*(const Affine& o) const noexcept {
    // The result applied to p equals apply(o.apply(p)), so o's translation also passes through
    // this map's linear part.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] constexpr float determinant() const noexcept { return a * d - b * c; }
  [[nodiscard]] Affine inverse() const noexcept {
    const float det = determinant();
    // A zero determinant has no inverse; the factor 0 then sends every point to the origin instead
    // of dividing by zero.
    const float inv = det != 0.0f ? 1.0f / det : 0.0f;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Length scale of a (near) uniform map.
  [[nodiscard]] float uniformScale() const noexcept { return std::sqrt(std::fabs(determinant())); }
};

// Colour channels on a 0..1 scale; values above 1 render at full intensity.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const noexcept = default;
  [[nodiscard]] constexpr Color withAlpha(float alpha) const noexcept { return {r, g, b, alpha}; }
  [[nodiscard]] static constexpr Color rgb(unsigned hex, float alpha = 1.0f) noexcept {
    // 0xFF8000 gives r = 1, g = 128/255 or about 0.502, and b = 0; bits above the low 24 are
    // ignored.
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
  }
};

}  // namespace hx
