#include "scenes/ring_templates.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/hexagon.hpp"
#include "run/ring_info.hpp"
#include "scenes/look/palette.hpp"

namespace hx {
namespace {

// A band of wall: each of the six sides split into `split` pieces; `gaps` are the missing pieces.
struct BandDesign {
  float inner;
  float outer;
  int split;
  std::vector<int> gaps;
};

struct RingDesign {
  std::vector<BandDesign> bands;
  float shrinkSpeed = 3.0f;
  bool spins = false;
};

// Point on the hexagon of apothem `a` (flat sides at top and bottom), side `side`, fraction t.
Vec2 onHexagon(float a, int side, float t) {
  const float r = a / std::cos(toRadians(30.0f));
  const float a0 = toRadians(60.0f * static_cast<float>(side));
  const float a1 = toRadians(60.0f * static_cast<float>(side + 1));
  const Vec2 p0{r * std::cos(a0), r * std::sin(a0)};
  const Vec2 p1{r * std::cos(a1), r * std::sin(a1)};
  return p0 + (p1 - p0) * t;
}

float angleOf(Vec2 p) {
  float deg = std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
  return deg < 0.0f ? deg + 360.0f : deg;
}

PolygonShape piece(float inner, float outer, int side, float t0, float t1) {
  // Counterclockwise: along the inner edge outward, then back along the outer edge.
  return PolygonShape{{onHexagon(inner, side, t0), onHexagon(outer, side, t0), onHexagon(outer, side, t1),
                       onHexagon(inner, side, t1)}};
}

Prefab makeRing(int number, int stage, RingDesign design) {
  const Color color = palette::stage(stage);
  return Prefab{"Ring" + std::to_string(number), [design, color, stage](GameObject& root) {
                  Scene& scene = root.scene();
                  root.add<Hexagon>().shrinkSpeed = design.shrinkSpeed;
                  if (design.spins) root.add<Rotator>();
                  auto& info = root.add<RingInfo>();
                  info.stage = stage;
                  float outermost = 0.0f;
                  for (const BandDesign& band : design.bands) {
                    RingBand described{band.inner, band.outer, {}};
                    const int pieces = 6 * band.split;
                    for (int j = 0; j < pieces; ++j) {
                      const int side = j / band.split;
                      const float t0 = static_cast<float>(j % band.split) / static_cast<float>(band.split);
                      const float t1 = static_cast<float>(j % band.split + 1) / static_cast<float>(band.split);
                      const bool gap = std::find(band.gaps.begin(), band.gaps.end(), j) != band.gaps.end();
                      if (gap) {
                        float from = angleOf(onHexagon(band.inner, side, t0));
                        float to = angleOf(onHexagon(band.inner, side, t1));
                        if (to < from) to += 360.0f;
                        described.openings.emplace_back(from, to);
                        continue;
                      }
                      // Each wall piece is its own object, so a shield can take out just one.
                      GameObject& wall = scene.create("Wall", &root);
                      wall.setTag("Dead");
                      const PolygonShape shape = piece(band.inner, band.outer, side, t0, t1);
                      wall.add<Collider>(shape);
                      auto& sprite = wall.add<Sprite>(shape, color, 10);
                      sprite.glow = 0.035f;
                    }
                    outermost = std::max(outermost, band.outer);
                    info.bands.push_back(std::move(described));
                  }
                  // The scoring band lies just outside the walls: the hero meets it once it is through.
                  GameObject& record = scene.create("RecordTrigger", &root);
                  record.setTag("Record");
                  auto& trigger = record.add<Collider>();
                  for (int side = 0; side < 6; ++side)
                    trigger.shapes.emplace_back(piece(outermost + 0.02f, outermost + 0.06f, side, 0.0f, 1.0f));
                }};
}

}  // namespace

std::array<Prefab, 20> ringTemplates() {
  using B = BandDesign;
  const std::array<RingDesign, 20> designs{{
      // Stage 1: a whole side open.
      {{B{1.0f, 1.12f, 1, {0}}}, 3.0f, false},
      {{B{1.0f, 1.12f, 1, {0, 3}}}, 3.0f, false},
      {{B{1.0f, 1.18f, 1, {0}}}, 3.0f, false},
      {{B{1.0f, 1.12f, 1, {0, 1}}}, 3.0f, false},
      // Stage 2: spinning, and openings across a corner.
      {{B{1.0f, 1.12f, 1, {0}}}, 3.0f, true},
      {{B{1.0f, 1.12f, 2, {1, 2}}}, 3.0f, true},
      {{B{1.0f, 1.12f, 1, {0, 3}}}, 3.0f, true},
      {{B{1.0f, 1.14f, 2, {0, 1, 6, 7}}}, 3.0f, false},
      // Stage 3: half-side openings.
      {{B{1.0f, 1.12f, 2, {0}}}, 3.0f, false},
      {{B{1.0f, 1.12f, 2, {0}}}, 3.0f, true},
      {{B{1.0f, 1.12f, 2, {0, 6}}}, 3.0f, false},
      {{B{1.0f, 1.2f, 2, {3}}}, 3.0f, true},
      // Stage 4: two bands whose openings sit side by side.
      {{B{2.3f, 2.4f, 1, {1}}, B{1.0f, 1.1f, 1, {0}}}, 3.0f, false},
      {{B{1.0f, 1.12f, 2, {0}}}, 3.0f, true},
      {{B{2.3f, 2.4f, 1, {0, 3}}, B{1.0f, 1.1f, 1, {1, 4}}}, 3.0f, false},
      {{B{1.0f, 1.2f, 2, {0}}}, 3.0f, true},
      // Stage 5: everything, faster.
      {{B{1.0f, 1.12f, 2, {0}}}, 3.0f, true},
      {{B{2.3f, 2.4f, 2, {2, 3}}, B{1.0f, 1.1f, 2, {1, 2}}}, 3.0f, false},
      {{B{1.0f, 1.14f, 2, {0}}}, 3.0f, false},
      {{B{2.3f, 2.4f, 2, {0, 1}}, B{1.0f, 1.1f, 2, {1, 2}}}, 3.0f, true},
  }};
  std::array<Prefab, 20> out;
  for (std::size_t i = 0; i < designs.size(); ++i)
    out[i] = makeRing(static_cast<int>(i) + 1, static_cast<int>(i) / 4 + 1, designs[i]);
  return out;
}

}  // namespace hx
