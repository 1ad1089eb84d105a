#pragma once
// Rows of one colour written straight into a surface's pixels, as SDL's own fill and blend write
// them: the same bytes, without the renderer's command queue and per-pixel blend loops.
#include <SDL.h>

#include <cstddef>
#include <optional>

namespace hx {

// Where a renderer's rows land: its surface, the part it may draw on, and where its origin lies.
struct SpanTarget {
  SDL_Surface* surface = nullptr;
  SDL_Rect clip{};
  int dx = 0, dy = 0;
  float sx = 1.0f, sy = 1.0f;  // the renderer's scale: rows are in its units
};

// Whether rows can be written into `surface` directly: 32 bits, red, green and blue in the low
// three bytes (with or without alpha on top), and pixels that need no lock.
[[nodiscard]] bool spanTargetFits(const SDL_Surface& surface) noexcept;

// The surface a software renderer draws into, with its viewport and clip, when rows can go there
// directly: a window's renderer finds its window's surface; one made for a surface needs it as
// `own`. None for a texture target, a surface that does not fit, or a scaled renderer that is
// clipped or has a viewport of its own.
[[nodiscard]] std::optional<SpanTarget> findSpanTarget(SDL_Renderer* renderer, SDL_Surface* own) noexcept;

// Fills `rects` with `c` blended by `mode` (none, blend or add; any other writes nothing and
// returns false). Queued drawing must be flushed first, so that it lands underneath.
bool writeSpans(const SpanTarget& target, const SDL_Rect* rects, std::size_t count, SDL_Color c,
                SDL_BlendMode mode) noexcept;

}  // namespace hx
