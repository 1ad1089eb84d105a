/*
 * World-space overlap tests turn the registered colliders into contact events. A step measures the
 * live colliders, rejects pairs by bounding box, confirms the rest with Box2D's overlap test, and
 * compares the result with the previous step's set of pair keys, so a lasting contact is told
 * once. Delivery comes after the search, since handlers may disable or destroy objects. A collider
 * enters through onCreate() and must be taken out with remove() before it dies, because the world
 * keeps raw pointers.
 */
#include "engine/contacts/contact_world.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/contacts/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {
namespace {

struct WorldCollider {
  Collider* collider;
  Aabb box;
  Affine m;
};

// The box starts inverted, so the first point sets all four sides. A collider without shapes keeps
// the inverted box, which overlaps no finite box and so never touches anything.
Aabb boundsOf(const Collider& c, const Affine& m) {
  Aabb box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  auto grow = [&box](Vec2 p, float r) {
    box.min.x = std::min(box.min.x, p.x - r);
    box.min.y = std::min(box.min.y, p.y - r);
    box.max.x = std::max(box.max.x, p.x + r);
    box.max.y = std::max(box.max.y, p.y + r);
  };
  const float s = m.uniformScale();
  for (const auto& shape : c.shapes) {
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
      grow(m.apply(circle->center), circle->radius * s);
    } else {
      for (Vec2 p : std::get<PolygonShape>(shape).points) grow(m.apply(p), 0.0f);
    }
  }
  return box;
}

// Box2D shapes in world space. Polygons get no skin radius, so a near miss stays a miss.
struct B2Shape {
  b2CircleShape circle;
  b2PolygonShape polygon;
  const b2Shape* shape = nullptr;
};

// Fills the Box2D fields directly from points already in world space. The result points into out
// itself, so out must stay in place while shape is used. False means the polygon has too few or
// too many points, and the callers then pass over that shape.
bool toB2(const Shape& shape, const Affine& m, B2Shape& out) {
  if (const auto* c = std::get_if<CircleShape>(&shape)) {
    const Vec2 p = m.apply(c->center);
    out.circle.m_p.Set(p.x, p.y);
    out.circle.m_radius = c->radius * m.uniformScale();
    out.shape = &out.circle;
    return true;
  }
  const auto& pts = std::get<PolygonShape>(shape).points;
  const int n = static_cast<int>(pts.size());
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  // A mirroring transform reverses the winding, so the points are read backwards to stay
  // counterclockwise: with n = 4 the order becomes 3, 2, 1, 0. Otherwise the normals below would
  // point inwards.
  const bool flip = m.determinant() < 0.0f;
  b2PolygonShape& poly = out.polygon;
  poly.m_count = n;
  b2Vec2 centroid(0.0f, 0.0f);
  for (int i = 0; i < n; ++i) {
    const Vec2 p = m.apply(pts[static_cast<std::size_t>(flip ? n - 1 - i : i)]);
    poly.m_vertices[i].Set(p.x, p.y);
    centroid += poly.m_vertices[i];
  }
  for (int i = 0; i < n; ++i) {
    const b2Vec2 edge = poly.m_vertices[(i + 1) % n] - poly.m_vertices[i];
    // Outward for counterclockwise points: a bottom edge (1, 0) gives (0, -1).
    b2Vec2 normal(edge.y, -edge.x);
    normal.Normalize();
    poly.m_normals[i] = normal;
  }
  poly.m_centroid = (1.0f / static_cast<float>(n)) * centroid;
  poly.m_radius = 0.0f;
  out.shape = &poly;
  return true;
}

// Stops at the first pair of shapes that meets. The transforms are identity because toB2() has
// already applied the world matrices.
bool overlapWorld(const Collider& a, const Affine& ma, const Collider& b, const Affine& mb) {
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  B2Shape sa;
  B2Shape sb;
  for (const auto& shapeA : a.shapes) {
    if (!toB2(shapeA, ma, sa)) continue;
    for (const auto& shapeB : b.shapes) {
      if (!toB2(shapeB, mb, sb)) continue;
      if (b2TestOverlap(sa.shape, 0, sb.shape, 0, identity, identity)) return true;
    }
  }
  return false;
}

// The smaller id goes in the high half, so (7, 3) and (3, 7) both give 3 << 32 | 7 and a pair has
// one key whichever side is found first.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) noexcept {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool usable(const Collider& c) noexcept { return c.live(); }

}  // namespace

void Collider::onCreate() { scene().contacts().add(*this); }

// Adding twice keeps the first id. Ids start at 1, which leaves 0 to mean never added.
void ContactWorld::add(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
  c.id_ = nextId_++;
  colliders_.push_back(&c);
}

void ContactWorld::remove(const Collider& c) noexcept {
  std::erase(colliders_, &c);
  if (c.id_ == 0) return;
  // Forgets the pairs that hold this id in either half of the key.
  std::erase_if(touching_, [id = c.id_](std::uint64_t k) {
    return static_cast<std::uint32_t>(k >> 32) == id || static_cast<std::uint32_t>(k) == id;
  });
}

bool ContactWorld::overlap(const Collider& a, const Collider& b) {
  return overlapWorld(a, a.object().worldMatrix(), b, b.object().worldMatrix());
}

void ContactWorld::step() {
  std::vector<WorldCollider> movers;
  std::vector<WorldCollider> all;
  all.reserve(colliders_.size());
  for (Collider* c : colliders_) {
    // A collider that is not live is left out, so its pairs drop from touching_ and count as new
    // contacts when it is live again.
    if (!usable(*c)) continue;
    const Affine m = c->object().worldMatrix();
    all.push_back({c, boundsOf(*c, m), m});
    if (c->moving) movers.push_back(all.back());
  }

  struct Began {
    Collider* a;
    Collider* b;
    int priority;
  };
  std::vector<Began> began;
  std::unordered_set<std::uint64_t> now;
  for (const auto& mv : movers) {
    for (const auto& other : all) {
      if (other.collider == mv.collider) continue;
      // Two movers meet twice in these loops, and only the turn of the lower id counts: ids 3 and
      // 5 are tested when mv is 3 and skipped when mv is 5.
      if (other.collider->moving && other.collider->colliderId() < mv.collider->colliderId()) continue;
      if (!mv.box.overlaps(other.box)) continue;
      if (!overlapWorld(*mv.collider, mv.m, *other.collider, other.m)) continue;
      const auto key = pairKey(mv.collider->colliderId(), other.collider->colliderId());
      if (!now.insert(key).second) continue;
      if (!touching_.contains(key))
        began.push_back({mv.collider, other.collider, std::max(mv.collider->priority, other.collider->priority)});
    }
  }
  // Replaced before any handler runs, so a remove() during delivery edits the current set.
  touching_ = std::move(now);

  // Equal priorities keep the order in which they were found; a pair ranks by the higher of its
  // two colliders.
  std::stable_sort(began.begin(), began.end(), [](const Began& x, const Began& y) { return x.priority > y.priority; });
  // Delivered after the step; a pair whose object went away meanwhile is skipped.
  for (const auto& b : began) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? b.a : b.b;
      Collider* other = side == 0 ? b.b : b.a;
      // Checked again for each side, because handlers of the first side may have disabled or
      // destroyed either one.
      if (!usable(*self) || !usable(*other)) break;
      GameObject& selfObj = self->object();
      GameObject& otherObj = other->object();
      // Copy: a handler may add components.
      std::vector<Component*> targets;
      for (const auto& comp : selfObj.components()) targets.push_back(comp.get());
      // The relay's components come after the object's own; a relay to the object itself is
      // ignored so that nobody is told twice.
      if (GameObject* relay = self->relay.get(); relay && relay != &selfObj)
        for (const auto& comp : relay->components()) targets.push_back(comp.get());
      for (Component* comp : targets) {
        if (otherObj.destroyed() || selfObj.destroyed()) break;
        if (comp->live()) comp->onTrigger(otherObj);
      }
    }
  }
}

}  // namespace hx
