#include "app/sdl_device.hpp"

#include <SDL.h>

#include <string>

namespace hx {

void SdlDevice::keepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlDevice::openLink(std::string_view url) {
  // Only web links; anything else could start a program.
  const std::string u(url);
  if (u.rfind("https://", 0) == 0 || u.rfind("http://", 0) == 0) SDL_OpenURL(u.c_str());
}

}  // namespace hx
