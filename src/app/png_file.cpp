/*
 * Encodes a surface as PNG into a memory buffer, through an SDL_RWops whose callbacks work on that
 * buffer, and then writes the buffer to disk with stdio. The disk is touched only once the
 * encoding has succeeded, so a failed encoding leaves an existing file as it was.
 */
#include "app/png_file.hpp"

#ifndef __EMSCRIPTEN__  // the browser build saves no screenshots
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace hx {
namespace {

// The image library drops the result of its writes, so it writes into memory here and the
// file is written below, where each step can be checked.
struct Bytes {
  std::vector<unsigned char> data;
  // Where the next write goes. A seek may put it past the end of `data`.
  std::size_t at = 0;
};

// data1 points to the Bytes on savePngFile's stack, so the stream must not outlive that call.
Bytes& bytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

Sint64 bytesSize(SDL_RWops* rw) { return static_cast<Sint64>(bytesOf(rw).data.size()); }

// RW_SEEK_SET keeps the base at 0. With 8 bytes held, -3 from the end gives position 5.
Sint64 bytesSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Bytes& b = bytesOf(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(b.at);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(b.data.size());
  if (base + offset < 0) return SDL_SetError("seek before the start");
  b.at = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(b.at);
}

std::size_t bytesRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

// Overwrites in place after a seek back and grows the buffer only when the write runs past its
// end; a gap left by a seek is filled with zeros. The result counts objects, not bytes, as SDL
// expects.
std::size_t bytesWrite(SDL_RWops* rw, const void* from, std::size_t size, std::size_t count) {
  Bytes& b = bytesOf(rw);
  const std::size_t n = size * count;
  if (b.at + n > b.data.size()) b.data.resize(b.at + n);
  std::memcpy(b.data.data() + b.at, from, n);
  b.at += n;
  return count;
}

// Frees only the stream; the bytes are still needed for the file.
int bytesClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error) {
  Bytes png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = bytesSize;
  rw->seek = bytesSeek;
  rw->read = bytesRead;
  rw->write = bytesWrite;
  rw->close = bytesClose;
  rw->hidden.unknown.data1 = &png;
  // The 1 lets the library close the stream, so it isn't freed here.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0 || png.data.empty()) {
    error = IMG_GetError();
    return false;
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data.data(), 1, png.data.size(), out) == png.data.size();
  // Saved now, as fclose may change errno.
  int why = written ? 0 : errno;
  // Buffered data may reach the disk only at the close, so a full disk can first show up here. An
  // earlier error is kept.
  if (std::fclose(out) != 0 && why == 0) why = errno;
  if (!written || why != 0) {
    error = std::strerror(why != 0 ? why : EIO);
    std::error_code ec;
    // Only a regular file is removed: the path may name a device.
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    return false;
  }
  return true;
}

}  // namespace hx
#endif
