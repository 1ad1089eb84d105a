/*
 * Passes device requests on to SDL; in a browser build, vibration and sharing go to the page's own
 * functions instead.
 */
#include "app/sdl_device.hpp"

#include <SDL.h>

#include <string>

#include "settings/link_config.hpp"

#ifdef __EMSCRIPTEN__
// In web/hexorbit_library.js.
extern "C" int hx_web_can_vibrate();
extern "C" void hx_web_vibrate(int ms);
extern "C" void hx_web_share(const char* text);
#endif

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
  // SDL wants a terminated C string, which a string_view does not promise, so the text is copied.
  const std::string u(url);
  SDL_OpenURL(u.c_str());
}

#ifdef __EMSCRIPTEN__
bool SdlDevice::canVibrate() const { return hx_web_can_vibrate() != 0; }
void SdlDevice::vibrate(int ms) { hx_web_vibrate(ms); }
// The copy lives only until the call returns.
void SdlDevice::share(std::string_view text) { hx_web_share(std::string(text).c_str()); }
#else
bool SdlDevice::canVibrate() const { return false; }
void SdlDevice::vibrate(int) {}
void SdlDevice::share(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }
#endif

}  // namespace hx
