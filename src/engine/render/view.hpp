#pragma once
// Where the portrait canvas lands in a window of any shape.
#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"

namespace hx {

// Edges of the window kept clear of notches, rounded corners and system bars, in output pixels.
struct Insets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// The 1080 x 1920 column is scaled to fit the safe part of the window and centred there, so
// every layout keeps its coordinates; the rest of the window is drawn too, in the same canvas
// coordinates past the column's edges. The default is a window the size of the column.
struct CanvasView {
  Vec2 output{static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};  // output pixels
  float scale = 1.0f;  // output pixels per canvas pixel
  Vec2 origin{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};  // the canvas centre, in output pixels

  // The canvas point under an output pixel (origin top-left, y down).
  [[nodiscard]] Vec2 toCanvas(Vec2 pixel) const noexcept {
    return {(pixel.x - origin.x) / scale, (origin.y - pixel.y) / scale};
  }
  // The output pixel of a canvas point.
  [[nodiscard]] Vec2 toOutput(Vec2 canvas) const noexcept {
    return {origin.x + canvas.x * scale, origin.y - canvas.y * scale};
  }
  // The canvas point under a point of a window `window` units large (window units and output
  // pixels differ on high-density screens).
  [[nodiscard]] Vec2 fromWindow(Vec2 point, Vec2 window) const noexcept {
    if (!(window.x > 0.0f && window.y > 0.0f)) return toCanvas(point);
    return toCanvas({point.x * output.x / window.x, point.y * output.y / window.y});
  }
  // The corners of what the window shows, in canvas coordinates: lowest x and y, highest x and y.
  [[nodiscard]] Vec2 low() const noexcept { return toCanvas({0.0f, output.y}); }
  [[nodiscard]] Vec2 high() const noexcept { return toCanvas({output.x, 0.0f}); }
  // The same view in the renderer's own pixels once it scales by `scale`.
  [[nodiscard]] Vec2 scaledOrigin() const noexcept { return {origin.x / scale, origin.y / scale}; }
  [[nodiscard]] Vec2 scaledOutput() const noexcept { return {output.x / scale, output.y / scale}; }
};

// The view of a window of `output` pixels. Insets that leave no room are ignored; an empty
// window keeps the default view.
[[nodiscard]] CanvasView fitCanvas(Vec2 output, Insets safe = {}) noexcept;

}  // namespace hx
