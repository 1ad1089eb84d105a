/*
 * Hands the game's requests to JavaScript functions of the page, turning C++ strings and callbacks
 * into what a C call can carry. Mounting the storage answers through a callback, which travels as
 * a plain pointer.
 */
#include "platform/web/page.hpp"

#include <memory>
#include <utility>

// Implemented in web/hexorbit_library.js.
extern "C" {
void hx_persist_mount(const char* dir, void (*done)(int ok, void* user), void* user);
void hx_persist_sync();
void hx_web_notice(const char* text);
void hx_web_first_frame();
void hx_web_on_leave(void (*fn)());
void hx_web_keep_sdl_glue();
void hx_web_safe_area(float* out);
}

namespace hx::web {
namespace {

using Done = std::function<void(bool)>;

void mounted(int ok, void* user) {
  // The JS side calls this exactly once: take the callback back.
  const std::unique_ptr<Done> done(static_cast<Done*>(user));
  (*done)(ok != 0);
}

}  // namespace

void mountPersistent(const std::string& dir, std::function<void(bool)> done) {
  // The callback must outlive this call, so it moves to the heap, and the JS side holds the raw
  // pointer until mounted() takes ownership back.
  auto owned = std::make_unique<Done>(std::move(done));
  hx_persist_mount(dir.c_str(), &mounted, owned.release());
}

void syncPersistent() { hx_persist_sync(); }

void showNotice(std::string_view line) {
  // A string_view need not end in a zero byte, which the C call needs, hence the copy.
  const std::string text(line);
  hx_web_notice(text.c_str());
}

void firstFrameShown() { hx_web_first_frame(); }

void onPageLeave(void (*fn)()) { hx_web_on_leave(fn); }

void keepSdlGlue() { hx_web_keep_sdl_glue(); }

SafeArea safeArea() {
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  hx_web_safe_area(v);
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace hx::web
