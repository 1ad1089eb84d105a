// The browser build has no image library and makes no icons of its own.
#ifndef __EMSCRIPTEN__
#include "app/icon_cli.hpp"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "app/png_file.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/view.hpp"

namespace hx {
namespace {

constexpr const char* kUsage = "usage: hexorbit icon SIZE FILE.png [--maskable]   (SIZE 16..1024)\n";

int usage(const std::string& why) {
  std::fprintf(stderr, "hexorbit icon: %s\n%s", why.c_str(), kUsage);
  return 2;
}

}  // namespace

SurfacePtr renderAppIcon(int size, IconShape shape) {
  // Drawn at four times the size and averaged down twice: the software rows have hard edges.
  const int large = size * 4;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, large, large, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  {
    Painter painter(renderer.get(), std::string{});
    painter.setSurface(surface.get());
    // One canvas unit a pixel, the origin in the middle: the art is drawn at the icon's own size.
    CanvasView view;
    view.output = {static_cast<float>(large), static_cast<float>(large)};
    view.origin = {static_cast<float>(large) * 0.5f, static_cast<float>(large) * 0.5f};
    painter.setView(view);
    painter.beginFrame();
    drawAppIcon(painter, static_cast<float>(large), shape);
    painter.flush();
  }
  SDL_RenderPresent(renderer.get());
  for (int side = large / 2; side >= size; side /= 2) {
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!half || SDL_SoftStretchLinear(surface.get(), nullptr, half.get(), nullptr) != 0) return nullptr;
    surface = std::move(half);
  }
  return surface;
}

int runIconCommand(int argc, char** argv) {
  // argv[0] is "icon".
  if (argc < 3 || argc > 4) return usage("needs SIZE and FILE");
  const std::string_view sizeText = argv[1];
  int size = 0;
  const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (ec != std::errc{} || end != sizeText.data() + sizeText.size() || size < 16 || size > kLargestIcon)
    return usage("SIZE must be a whole number from 16 to 1024, not '" + std::string(sizeText) + "'");
  IconShape shape = IconShape::Tile;
  if (argc == 4) {
    if (std::string_view(argv[3]) != "--maskable") return usage(std::string("unknown option ") + argv[3]);
    shape = IconShape::Maskable;
  }
  const SurfacePtr icon = renderAppIcon(size, shape);
  if (!icon) {
    std::fprintf(stderr, "hexorbit icon: cannot draw: %s\n", SDL_GetError());
    return 1;
  }
  std::string why;
  if (!savePngFile(icon.get(), argv[2], why)) {
    std::fprintf(stderr, "hexorbit icon: cannot save %s: %s\n", argv[2], why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace hx
#endif
