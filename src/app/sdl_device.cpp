#include "app/sdl_device.hpp"

#include <SDL.h>

#include <string>

#include "settings/link_config.hpp"

namespace hx {

void SdlDevice::keepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlDevice::openLink(std::string_view url) {
  // Web links and pages only; anything else could start a program.
  if (!links::isOpenable(url)) return;
  const std::string u(url);
  SDL_OpenURL(u.c_str());
}

}  // namespace hx
