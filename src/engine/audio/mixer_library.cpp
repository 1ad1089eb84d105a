// The mixer's functions, reached through the library opened on the first call (the sound device
// opens after the first frame). Without the library, sound stays off as with no sound device.
#ifndef __EMSCRIPTEN__  // the browser build links its mixer in
#include <SDL_mixer.h>

#include "engine/platform/late_library.hpp"

namespace {

// The static opens the library once, on the first call from whichever wrapper comes first, and
// keeps it for the rest of the run, so the pointers the wrappers hold stay usable.
const hx::LateLibrary& mixer() {
  static const hx::LateLibrary library("libSDL2_mixer-2.0.so.0");
  return library;
}

// F is a function type, taken by each wrapper from the SDL_mixer declaration with decltype, so the
// pointer's signature cannot drift from the header. Null means the function cannot be called, and
// each wrapper checks for it.
template <class F>
F* mixerFunction(const char* name) {
  return mixer().function<F>(name);
}

}  // namespace

extern "C" {

// This definition bears the mixer's own name, so callers link to it and it forwards to the
// library. The static looks the function up once; a null result is kept too, so a failed lookup is
// not tried again.
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  static auto* const f = mixerFunction<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
  // SDL_SetError returns -1, which is also how Mix_OpenAudio reports failure, so callers need no
  // special case.
  if (!f) return SDL_SetError("no sound mixer: %s", mixer().error().c_str());
  return f(frequency, format, channels, chunksize);
}

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowedChanges) {
  static auto* const f = mixerFunction<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
  if (!f) return SDL_SetError("no sound mixer: %s", mixer().error().c_str());
  return f(frequency, format, channels, chunksize, device, allowedChanges);
}

// Zero is the mixer's answer for a device that is not open; the three outputs are then left
// untouched.
int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
  static auto* const f = mixerFunction<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
  return f ? f(frequency, format, channels) : 0;
}

void Mix_CloseAudio(void) {
  static auto* const f = mixerFunction<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  if (f) f();
}

int Mix_AllocateChannels(int numchans) {
  static auto* const f = mixerFunction<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
  return f ? f(numchans) : 0;
}

// Returns a pointer, so the error is set first and null returned separately.
Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) {
  static auto* const f = mixerFunction<decltype(Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW");
  if (!f) {
    SDL_SetError("no sound mixer: %s", mixer().error().c_str());
    return nullptr;
  }
  return f(mem, len);
}

// Without the library Mix_QuickLoad_RAW gives out no chunk, so there is nothing to free.
void Mix_FreeChunk(Mix_Chunk* chunk) {
  static auto* const f = mixerFunction<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  if (f) f(chunk);
}

// -1 says that no channel was started; 0 would name a real channel.
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  static auto* const f = mixerFunction<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
  return f ? f(channel, chunk, loops) : -1;
}

int Mix_Playing(int channel) {
  static auto* const f = mixerFunction<decltype(Mix_Playing)>("Mix_Playing");
  return f ? f(channel) : 0;
}

int Mix_HaltChannel(int channel) {
  static auto* const f = mixerFunction<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
  return f ? f(channel) : 0;
}

int Mix_FadeOutChannel(int which, int ms) {
  static auto* const f = mixerFunction<decltype(Mix_FadeOutChannel)>("Mix_FadeOutChannel");
  return f ? f(which, ms) : 0;
}

int Mix_Volume(int channel, int volume) {
  static auto* const f = mixerFunction<decltype(Mix_Volume)>("Mix_Volume");
  return f ? f(channel, volume) : 0;
}

// Zero reports that the effect was not registered, so func and done will not be called.
int Mix_RegisterEffect(int chan, Mix_EffectFunc_t func, Mix_EffectDone_t done, void* arg) {
  static auto* const f = mixerFunction<decltype(Mix_RegisterEffect)>("Mix_RegisterEffect");
  return f ? f(chan, func, done, arg) : 0;
}

int Mix_UnregisterAllEffects(int channel) {
  static auto* const f = mixerFunction<decltype(Mix_UnregisterAllEffects)>("Mix_UnregisterAllEffects");
  return f ? f(channel) : 0;
}

void Mix_SetPostMix(void (*mixFunc)(void* udata, Uint8* stream, int len), void* arg) {
  static auto* const f = mixerFunction<decltype(Mix_SetPostMix)>("Mix_SetPostMix");
  if (f) f(mixFunc, arg);
}

}  // extern "C"
#endif
