#include "scenes/run/ring_templates.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/keys.hpp"
#include "engine/core/exact_math.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"
#include "run/pickups.hpp"
#include "run/ring_info.hpp"
#include "run/shrinking_ring.hpp"
#include "scenes/run/pickup_templates.hpp"
#include "ui/palette.hpp"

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
  // Our own trigonometry: the walls are what the hero meets, the same to the bit everywhere.
  const float r = a / exact::sinCosDegrees(30.0).cos;
  const exact::SinCos c0 = exact::sinCosDegrees(60.0 * side);
  const exact::SinCos c1 = exact::sinCosDegrees(60.0 * (side + 1));
  const Vec2 p0{r * c0.cos, r * c0.sin};
  const Vec2 p1{r * c1.cos, r * c1.sin};
  return p0 + (p1 - p0) * t;
}

float angleOf(Vec2 p) {
  float deg = exact::atan2(p.y, p.x) * 180.0f / 3.14159265f;
  return deg < 0.0f ? deg + 360.0f : deg;
}

PolygonShape piece(float inner, float outer, int side, float t0, float t1) {
  // Counterclockwise: along the inner edge outward, then back along the outer edge.
  return PolygonShape{{onHexagon(inner, side, t0), onHexagon(outer, side, t0), onHexagon(outer, side, t1),
                       onHexagon(inner, side, t1)}};
}

// Openings of a band with side-by-side gaps joined, as [from, to] degrees (to may pass 360).
std::vector<std::pair<float, float>> joined(const std::vector<std::pair<float, float>>& gaps) {
  std::vector<std::pair<float, float>> out;
  for (const auto& [from, to] : gaps) {
    if (!out.empty() && std::fabs(wrapDegrees(from - out.back().second)) < 0.5f)
      out.back().second += to - from;
    else
      out.emplace_back(from, to);
  }
  if (out.size() > 1 && std::fabs(wrapDegrees(out.front().first - out.back().second)) < 0.5f) {
    out.front().first -= out.back().second - out.back().first;
    out.pop_back();
  }
  return out;
}

// The point at `deg` on the hexagon of apothem `a`: where the band would be if it were there.
Vec2 onBandAt(float a, float deg) {
  const float d = deg - 360.0f * std::floor(deg / 360.0f);
  const float sideCentre = 60.0f * std::floor(d / 60.0f) + 30.0f;
  const float r = a / exact::sinCosDegrees(d - sideCentre).cos;
  return rotated({r, 0.0f}, d);
}

// Spots for pickups inside the openings, `count` of them, spread over the openings.
std::vector<float> pickupAngles(const std::vector<std::pair<float, float>>& openings, int count) {
  std::vector<float> out;
  auto at = [&](std::size_t i, float t) {
    const auto& [from, to] = openings[i % openings.size()];
    out.push_back(from + (to - from) * t);
  };
  if (openings.size() >= static_cast<std::size_t>(count)) {
    for (int i = 0; i < count; ++i) at(static_cast<std::size_t>(i), 0.5f);
    return out;
  }
  if (openings.size() == 1) {
    // Narrow openings keep their spots away from the walls.
    const float w = openings[0].second - openings[0].first;
    const float edge = count == 2 ? (w < 45.0f ? 0.36f : 0.3f) : (w < 45.0f ? 0.3f : 0.22f);
    for (int i = 0; i < count; ++i)
      at(0, edge + (1.0f - 2.0f * edge) * static_cast<float>(i) / static_cast<float>(count - 1));
    return out;
  }
  for (std::size_t i = 0; i < openings.size(); ++i) at(i, 0.5f);
  while (out.size() < static_cast<std::size_t>(count)) at(0, 0.3f);
  return out;
}

// Pickup places on the innermost band, where they meet the hero at about the size drawn.
void addPickups(GameObject& root, const BandDesign& band, const std::vector<std::pair<float, float>>& gaps,
                int number, const std::vector<Prefab>& powerUps) {
  Scene& scene = root.scene();
  const auto openings = joined(gaps);
  if (openings.empty()) return;
  const float mid = (band.inner + band.outer) * 0.5f;
  auto place = [&](const char* name, float deg) -> GameObject& {
    GameObject& p = scene.create(name, &root);
    p.localPosition = onBandAt(mid, deg);
    return p;
  };

  auto& skills = root.add<SpawnerLittleRandom>();
  skills.skill = powerUps;
  for (float deg : pickupAngles(openings, 2)) skills.point.emplace_back(place("PickupPoint", deg));

  auto& coins = root.add<SpawnerLittleRandom1>();
  const auto spots = pickupAngles(openings, 3);
  coins.point1 = place("CoinPoint1", spots[0]);
  coins.point2 = place("CoinPoint2", spots[1]);
  coins.point3 = place("CoinPoint3", spots[2]);
  // The top coin alternates between 3 and 4 from template to template.
  const int values[3] = {1, 2, 3 + number % 2};
  ObjectRef* slots[3] = {&coins.obj, &coins.obj2, &coins.obj3};
  for (int i = 0; i < 3; ++i) {
    GameObject& coin = scene.create("Coin" + std::to_string(values[i]), &root);
    makeCoin(coin, values[i]);
    coin.setActive(false);
    *slots[i] = coin;
  }
}

// Where a level stage may put a trophy: the middle of the innermost band's first opening.
void addTrophyPoint(GameObject& root, const BandDesign& band, const std::vector<std::pair<float, float>>& gaps) {
  const auto openings = joined(gaps);
  if (openings.empty()) return;
  GameObject& p = root.scene().create("TrophyPoint", &root);
  p.localPosition = onBandAt((band.inner + band.outer) * 0.5f, (openings[0].first + openings[0].second) * 0.5f);
}

Prefab makeRing(int number, int stage, RingDesign design, bool pickups) {
  const Color color = palette::stage(stage);
  return Prefab{"Ring" + std::to_string(number), [design, color, stage, number, pickups,
                                                  powerUps = powerUpPickups()](GameObject& root) {
                  Scene& scene = root.scene();
                  // High contrast: white walls, whatever the stage.
                  const Color wallColor =
                      scene.engine().prefs().getInt(keys::highContrast) == 1 ? palette::white : color;
                  root.add<Hexagon>().shrinkSpeed = design.shrinkSpeed;
                  if (design.spins) root.add<Rotator>();
                  auto& info = root.add<RingInfo>();
                  info.stage = stage;
                  float outermost = 0.0f;
                  const BandDesign* innermost = nullptr;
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
                      auto& sprite = wall.add<Sprite>(shape, wallColor, kRingWallOrder);
                      sprite.glow = 0.035f;
                    }
                    outermost = std::max(outermost, band.outer);
                    if (!innermost || band.inner < innermost->inner) innermost = &band;
                    info.bands.push_back(std::move(described));
                  }
                  if (innermost) {
                    const auto at = static_cast<std::size_t>(innermost - design.bands.data());
                    if (pickups) addPickups(root, *innermost, info.bands[at].openings, number, powerUps);
                    addTrophyPoint(root, *innermost, info.bands[at].openings);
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

namespace {

using B = BandDesign;

std::array<Prefab, 20> makeAll(std::array<RingDesign, 20> designs, bool pickups) {
  std::array<Prefab, 20> out;
  for (std::size_t i = 0; i < designs.size(); ++i)
    out[i] = makeRing(static_cast<int>(i) + 1, static_cast<int>(i) / 4 + 1, designs[i], pickups);
  return out;
}

std::array<RingDesign, 20> survivalDesigns() {
  return {{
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
}

}  // namespace

std::array<Prefab, 20> ringTemplates(bool pickups) { return makeAll(survivalDesigns(), pickups); }

std::array<Prefab, 20> stageRingTemplates() {
  auto designs = survivalDesigns();
  // The double walls whose openings only meet at a corner leave a hair's breadth between the
  // bands; in a stage that must be won their inner openings straddle the corner instead.
  designs[12] = {{B{2.3f, 2.4f, 1, {1}}, B{1.0f, 1.1f, 2, {1, 2}}}, 3.0f, false};
  designs[14] = {{B{2.3f, 2.4f, 1, {0, 3}}, B{1.0f, 1.1f, 2, {1, 2, 7, 8}}}, 3.0f, false};
  return makeAll(designs, false);
}

}  // namespace hx
