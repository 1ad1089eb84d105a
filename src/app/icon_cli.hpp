#pragma once
// `hexorbit icon SIZE FILE.png [--maskable]`: the program's icon as a PNG, drawn by the software
// renderer without a window; the build makes the desktop's and the web app's icons with it.
// Exit codes: 0 written, 1 cannot draw or write, 2 bad arguments.
#include "app/sdl_handles.hpp"
#include "content/app_icon.hpp"

namespace hx {

inline constexpr int kLargestIcon = 1024;

// The icon drawn into a new `size` x `size` ARGB surface; empty when SDL cannot make one.
[[nodiscard]] SurfacePtr renderAppIcon(int size, IconShape shape);

int runIconCommand(int argc, char** argv);

}  // namespace hx
