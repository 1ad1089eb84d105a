#pragma once
// A coloured shape drawn at its object's transform, in world units or canvas pixels.
#include <vector>

#include "engine/contacts/collider.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace hx {

// World: units, origin at the screen centre. Canvas: pixels of the 1080 x 1920 canvas, origin at its centre.
enum class Space { World, Canvas };

struct SpriteLayer {
  Shape shape;
  Color color{};
  // Outline width in the sprite's units; 0 fills the shape.
  float stroke = 0.0f;
};

class Sprite : public Component {
 public:
  Sprite() = default;
  Sprite(Shape shape, Color c, int drawOrder = 0) : color(c), order(drawOrder) { layers.push_back({std::move(shape), {}, 0.0f}); }

  std::vector<SpriteLayer> layers;  // layer colours are multiplied by `color`
  Color color{};
  // Negative in world space: the backdrop, drawn under every other sprite's halo.
  int order = 0;
  Space space = Space::World;
  // Soft neon halo drawn behind, in the sprite's units (0: none).
  float glow = 0.0f;
  bool visible = true;
};

}  // namespace hx
