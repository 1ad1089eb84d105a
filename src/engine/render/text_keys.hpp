#pragma once
// What the painter's text caches know a text by.
#include <cmath>
#include <string>

#include "engine/render/painter.hpp"

namespace hx {

// A text at one pixel size.
inline std::string textKey(int px, const std::string& s) {
  std::string key = std::to_string(px);
  key += '\x1f';
  key += s;
  return key;
}

// A text in the atlas: with a shadow, its letters are other texels.
inline std::string textId(const std::string& s, const Painter::TextShadow* shadow) {
  if (!shadow) return s;
  std::string id = s;
  id += '\x1e';
  id += std::to_string(shadow->offset);
  id += ',';
  id += std::to_string(std::lround(shadow->alpha * 255.0f));
  return id;
}

}  // namespace hx
