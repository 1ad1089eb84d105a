#pragma once
// Trigonometry of our own for everything the simulation computes: the C library's sin, cos and
// atan2 differ between platforms in the last bits, and a run must repeat bit for bit on the
// desktop and in the browser. Only +, -, *, / and sqrt are used (IEEE-exact everywhere); the
// build keeps floating-point contraction off. Drawing and sound may keep the C library.
namespace hx::exact {

struct SinCos {
  float sin = 0.0f;
  float cos = 1.0f;
};

// Sine and cosine of an angle in degrees; exact at every multiple of 90.
[[nodiscard]] SinCos sinCosDegrees(double degrees) noexcept;
[[nodiscard]] float sinRadians(float radians) noexcept;
[[nodiscard]] float cosRadians(float radians) noexcept;
// The angle of (x, y) in radians, in [-pi, pi].
[[nodiscard]] float atan2(float y, float x) noexcept;
[[nodiscard]] float hypot(float x, float y) noexcept;

}  // namespace hx::exact
