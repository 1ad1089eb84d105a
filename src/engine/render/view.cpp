/*
 * Fits the portrait canvas into what the insets leave of the output, at one scale for both axes,
 * and centres it there.
 */
#include "engine/render/view.hpp"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

// A negative, NaN or infinite inset counts as zero, so it cannot spoil the scale.
float inset(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }

}  // namespace

CanvasView fitCanvas(Vec2 output, Insets safe) noexcept {
  if (!(output.x >= 1.0f && output.y >= 1.0f) || !std::isfinite(output.x) || !std::isfinite(output.y)) return {};
  float left = inset(safe.left), top = inset(safe.top);
  float width = output.x - left - inset(safe.right);
  float height = output.y - top - inset(safe.bottom);
  // A page that claims the whole screen as unsafe still gets a game.
  if (width < output.x * 0.25f || height < output.y * 0.25f) {
    left = top = 0.0f;
    width = output.x;
    height = output.y;
  }
  CanvasView v;
  v.output = output;
  // The tighter axis decides: 1920 x 1080 without insets gives min(1.78, 0.5625), a column 607.5
  // pixels wide.
  v.scale = std::min(width / static_cast<float>(kCanvasWidth), height / static_cast<float>(kCanvasHeight));
  v.origin = {left + width * 0.5f, top + height * 0.5f};
  return v;
}

}  // namespace hx
