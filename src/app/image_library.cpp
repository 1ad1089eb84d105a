// PNG screenshots through the image library, opened on the first screenshot: a run that saves
// none never loads it (nor its codecs) at start-up.
#ifndef __EMSCRIPTEN__  // the browser build saves no screenshots
#include <SDL_image.h>

#include "engine/platform/late_library.hpp"

extern "C" int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  static const hx::LateLibrary library("libSDL2_image-2.0.so.0");
  static auto* const f = library.function<decltype(IMG_SavePNG)>("IMG_SavePNG");
  if (!f) return SDL_SetError("no image library: %s", library.error().c_str());
  return f(surface, file);
}
#endif
