#include "run/shrinking_ring.hpp"

#include "engine/core/engine.hpp"

namespace hx {

void Hexagon::onCreate() {
  // The ring's body turns once, so its opening faces a random way.
  object().localRotation = engine().random().rangeClosed(0.0f, 360.0f);
  object().localScale = {10.0f, 10.0f, 10.0f};
}

void Hexagon::tick() {
  const float d = shrinkSpeed * engine().time().deltaTime();
  Vec3& s = object().localScale;
  s = {s.x - d, s.y - d, s.z - d};
  if (s.x <= 0.5f) object().destroy();
}

void Rotator::tick() { object().localRotation += 30.0f * engine().time().deltaTime(); }

}  // namespace hx
