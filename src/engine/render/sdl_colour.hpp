#pragma once
// Our colours as SDL's bytes, a colour as one key word, and an SDL surface that frees itself.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/math.hpp"

namespace hx {

inline SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

inline Uint32 packRgba(SDL_Color c) {
  return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a;
}
inline SDL_Color unpackRgba(Uint32 v) {
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
}

struct FreeSurface {
  void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace hx
