/*
 * Opens a library through SDL on construction, then looks names up in that handle.
 */
#include "engine/platform/late_library.hpp"

#include <SDL.h>

namespace hx {

LateLibrary::LateLibrary(const char* soname) : handle_(SDL_LoadObject(soname)) {
  // Copied at once, as later SDL errors overwrite the message.
  if (!handle_) error_ = SDL_GetError();
}

void* LateLibrary::symbol(const char* name) const noexcept {
  return handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
}

}  // namespace hx
