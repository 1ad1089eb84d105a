#pragma once
// A surface saved as a PNG file, every write and the close checked: a full disk or a device
// that takes nothing is an error, never a short or empty file that looks saved.
#include <SDL.h>

#include <string>

namespace hx {

// False with `error` set when any of it failed; a partial regular file is removed.
[[nodiscard]] bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace hx
