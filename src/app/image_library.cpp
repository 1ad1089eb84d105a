// PNG screenshots through the image library, opened on the first screenshot: a run that saves
// none never loads it (nor its codecs) at start-up.
#ifndef __EMSCRIPTEN__  // the browser build saves no screenshots
#include <SDL_image.h>

#include "engine/platform/late_library.hpp"

namespace {

const hx::LateLibrary& imageLibrary() {
  static const hx::LateLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

}  // namespace

extern "C" int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
  static auto* const f = imageLibrary().function<decltype(IMG_SavePNG_RW)>("IMG_SavePNG_RW");
  if (!f) {
    if (freedst && dst) SDL_RWclose(dst);
    return SDL_SetError("no image library: %s", imageLibrary().error().c_str());
  }
  return f(surface, dst, freedst);
}
#endif
