#pragma once
// The page around the game: its lasting storage, its notice line, its lifecycle.
#include <functional>
#include <string>
#include <string_view>

namespace hx::web {

// Mounts the browser's storage (IndexedDB) at `dir` and loads what it kept; calls
// done(true) once the files are in place, or done(false) when the browser keeps
// nothing, in which case `dir` is a plain in-memory folder.
void mountPersistent(const std::string& dir, std::function<void(bool persistent)> done);

// Copies the folder to the browser's storage in the background; calls made while
// a copy runs are folded into one more copy after it.
void syncPersistent();

// One line at the foot of the page; empty hides it.
void showNotice(std::string_view line);

// Tells the page the first frame is on the canvas (ends the loading indicator).
void firstFrameShown();

// Runs `fn` each time the page is hidden or left (tab switch, app switch, close).
void onPageLeave(void (*fn)());

// The page's safe area (CSS env(safe-area-inset-*)): how far in from each edge of the canvas
// the controls must stay, in CSS pixels.
struct SafeArea {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};
[[nodiscard]] SafeArea safeArea();

// Keeps the JS helpers that SDL's audio backend calls from inline JS.
void keepSdlGlue();

}  // namespace hx::web
