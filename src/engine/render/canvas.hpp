#pragma once
// The portrait canvas everything is laid out on, and the world camera over it.
#include "engine/core/math.hpp"

namespace hx {

inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;
// World units to canvas pixels: ten units fill the height.
inline constexpr float kPixelsPerUnit = 192.0f;

[[nodiscard]] inline constexpr Vec2 worldToCanvas(Vec2 p) noexcept { return p * kPixelsPerUnit; }

}  // namespace hx
