#pragma once
// Owning handles for SDL objects.
#include <SDL.h>

#include <memory>

namespace hx {

struct SdlDeleter {
  void operator()(SDL_Window* w) const noexcept { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const noexcept { SDL_DestroyRenderer(r); }
  void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

// SDL's video subsystem for as long as the object lives.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  [[nodiscard]] bool ok() const noexcept { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace hx
