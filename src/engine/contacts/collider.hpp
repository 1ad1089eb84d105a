#pragma once
// Trigger shapes on an object: circles and convex polygons in the object's local space.
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace hx {

struct CircleShape {
  Vec2 center{};
  float radius = 0.5f;
};

// Convex, counterclockwise, at most 8 points.
struct PolygonShape {
  std::vector<Vec2> points;
};

using Shape = std::variant<CircleShape, PolygonShape>;

struct Aabb {
  Vec2 min{}, max{};
  [[nodiscard]] bool overlaps(const Aabb& o) const noexcept {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

class Collider : public Component {
 public:
  Collider() = default;
  explicit Collider(Shape shape, bool isMoving = false) : moving(isMoving) { shapes.push_back(std::move(shape)); }

  std::vector<Shape> shapes;
  // Only pairs with at least one moving collider are tested (the hero and its shield move;
  // ring pieces do not need to meet each other).
  bool moving = false;
  // Among contacts that begin in the same step, higher priority is told first.
  int priority = 0;
  // Another object whose components are told of this collider's contacts too
  // (the hero's turning root hears what its body touches).
  ObjectRef relay;

  void onCreate() override;
  [[nodiscard]] std::uint32_t colliderId() const noexcept { return id_; }

 private:
  friend class ContactWorld;
  std::uint32_t id_ = 0;
};

}  // namespace hx
