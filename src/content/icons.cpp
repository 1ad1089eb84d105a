// Icons built from simple shapes, sized to a square of side `size`.
#include <cmath>

#include "content/icon.hpp"
#include "engine/render/painter.hpp"

namespace hx {
namespace {

// Draws each icon at its centre out of a few filled polygons, circles, rings and lines. drawIcon
// picks the shapes by id, and the three helpers above it work out rim points or fill a star.
// Offsets are fractions of the half side, so an icon scales with its size; line widths have a
// floor instead. Nothing is kept between calls, and the order of drawing matters where a dark or
// pale detail lies over a body.
std::vector<Vec2> star(Vec2 c, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = toRadians(rotation + 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points));
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

// A star is not convex: as triangles about its centre, each of which every renderer fills alike.
void fillStar(Painter& p, Vec2 c, const std::vector<Vec2>& rim, Color col) {
  // The modulo joins the last rim point back to the first, so n points give n triangles; an empty
  // rim draws nothing.
  for (std::size_t i = 0; i < rim.size(); ++i) p.fillPolygon({c, rim[i], rim[(i + 1) % rim.size()]}, col);
}

// Corners lie 60 degrees apart, the first at `rotation` from the x axis. At 0 a corner points
// right; at 30 the second corner falls on 90 degrees, so one points straight up.
std::vector<Vec2> hexagon(Vec2 c, float r, float rotation = 0.0f) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 6; ++i) {
    const float a = toRadians(rotation + 60.0f * static_cast<float>(i));
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

}  // namespace

// `c` is the centre of the square, not a corner. There is no default case, so an id that matches
// no icon draws nothing.
void drawIcon(Painter& p, IconId id, Vec2 c, float size, Color col) {
  const auto which = static_cast<Icon>(id.value);
  const float s = size * 0.5f;
  // Strokes are a tenth of the side but at least 3 thick: size 20 gives 3, not 2, and from size 30
  // up the width scales.
  const float w = std::max(3.0f, size * 0.1f);
  switch (which) {
    case Icon::None:
      break;
    case Icon::Left:
      p.fillPolygon({{c.x - s * 0.7f, c.y}, {c.x + s * 0.5f, c.y - s * 0.7f}, {c.x + s * 0.5f, c.y + s * 0.7f}}, col);
      break;
    case Icon::Right:
      p.fillPolygon({{c.x + s * 0.7f, c.y}, {c.x - s * 0.5f, c.y + s * 0.7f}, {c.x - s * 0.5f, c.y - s * 0.7f}}, col);
      break;
    // The second argument holds half extents. Each bar spans 0.16 to 0.48 of s from the centre, so
    // the gap between them, 0.32, equals a bar's width.
    case Icon::Pause:
      p.fillRoundRect({c.x - s * 0.32f, c.y}, {s * 0.16f, s * 0.6f}, s * 0.06f, col);
      p.fillRoundRect({c.x + s * 0.32f, c.y}, {s * 0.16f, s * 0.6f}, s * 0.06f, col);
      break;
    case Icon::Play:
      p.fillPolygon({{c.x + s * 0.7f, c.y}, {c.x - s * 0.45f, c.y + s * 0.7f}, {c.x - s * 0.45f, c.y - s * 0.7f}}, col);
      break;
    case Icon::Restart: {
      p.fillRing(c, s * 0.45f, s * 0.62f, col, 40.0f, 330.0f);
      // The arc starts at 40 degrees, so the arrowhead goes there. Its anchor radius 0.535 is the
      // middle of the band, (0.45 + 0.62) / 2; change the ring and this must follow.
      const float a = toRadians(40.0f);
      const Vec2 tip{c.x + s * 0.535f * std::cos(a), c.y + s * 0.535f * std::sin(a)};
      p.fillPolygon({{tip.x - s * 0.3f, tip.y + s * 0.05f}, {tip.x + s * 0.25f, tip.y + s * 0.15f}, {tip.x + s * 0.05f, tip.y - s * 0.35f}}, col);
      break;
    }
    case Icon::Home:
      p.fillPolygon({{c.x, c.y + s * 0.7f}, {c.x - s * 0.75f, c.y}, {c.x + s * 0.75f, c.y}}, col);
      p.fillPolygon({{c.x - s * 0.5f, c.y}, {c.x + s * 0.5f, c.y}, {c.x + s * 0.5f, c.y - s * 0.65f}, {c.x - s * 0.5f, c.y - s * 0.65f}}, col);
      break;
    case Icon::Close:
      p.line({c.x - s * 0.55f, c.y - s * 0.55f}, {c.x + s * 0.55f, c.y + s * 0.55f}, w * 1.4f, col);
      p.line({c.x - s * 0.55f, c.y + s * 0.55f}, {c.x + s * 0.55f, c.y - s * 0.55f}, w * 1.4f, col);
      break;
    case Icon::Crystal:
      p.fillPolygon({{c.x, c.y - s * 0.8f}, {c.x + s * 0.6f, c.y + s * 0.15f}, {c.x + s * 0.35f, c.y + s * 0.5f},
                   {c.x - s * 0.35f, c.y + s * 0.5f}, {c.x - s * 0.6f, c.y + s * 0.15f}},
                  col);
      // A pale facet over the body. Its alpha is a share of the icon's own, so it fades along with
      // the icon.
      p.fillPolygon({{c.x, c.y - s * 0.55f}, {c.x + s * 0.3f, c.y + s * 0.15f}, {c.x - s * 0.3f, c.y + s * 0.15f}},
                  Color{1, 1, 1, 0.35f * col.a});
      break;
    case Icon::Coin:
      p.fillCircle(c, s * 0.7f, col);
      p.fillRing(c, s * 0.42f, s * 0.52f, Color{0.0f, 0.0f, 0.0f, 0.3f * col.a});
      break;
    case Icon::Shield:
      p.fillPolygon({{c.x, c.y - s * 0.8f}, {c.x + s * 0.65f, c.y - s * 0.2f}, {c.x + s * 0.6f, c.y + s * 0.55f},
                   {c.x, c.y + s * 0.75f}, {c.x - s * 0.6f, c.y + s * 0.55f}, {c.x - s * 0.65f, c.y - s * 0.2f}},
                  col);
      break;
    case Icon::Shrink:
      p.fillCircle(c, s * 0.3f, col);
      for (int i = 0; i < 4; ++i) {
        // Degrees, unlike the radians above: the ticks point along the diagonals at 45, 135, 225
        // and 315.
        const float a = 45.0f + 90.0f * static_cast<float>(i);
        const Vec2 dir = rotated({1.0f, 0.0f}, a);
        p.line(c + dir * (s * 0.5f), c + dir * (s * 0.85f), w, col);
      }
      break;
    case Icon::Clock:
      p.fillRing(c, s * 0.55f, s * 0.72f, col);
      // The long hand points up and the short one right, three o'clock; both stop inside the rim's
      // inner radius of 0.55.
      p.line(c, {c.x, c.y + s * 0.42f}, w, col);
      p.line(c, {c.x + s * 0.3f, c.y}, w, col);
      break;
    case Icon::Energy:
      p.fillPolygon({{c.x + s * 0.15f, c.y + s * 0.8f}, {c.x - s * 0.45f, c.y - s * 0.05f}, {c.x - s * 0.02f, c.y - s * 0.05f}}, col);
      // The upper triangle turned half a circle about the centre: both offsets of each corner
      // change sign.
      p.fillPolygon({{c.x - s * 0.15f, c.y - s * 0.8f}, {c.x + s * 0.45f, c.y + s * 0.05f}, {c.x + s * 0.02f, c.y + s * 0.05f}}, col);
      p.fillPolygon({{c.x - s * 0.45f, c.y - s * 0.05f}, {c.x + s * 0.45f, c.y + s * 0.05f}, {c.x + s * 0.02f, c.y + s * 0.05f}, {c.x - s * 0.02f, c.y - s * 0.05f}}, col);
      break;
    case Icon::Key:
      // The bow's right edge is at -0.35 + 0.35 = 0, just where the shaft begins.
      p.fillRing({c.x - s * 0.35f, c.y}, s * 0.15f, s * 0.35f, col);
      p.line({c.x, c.y}, {c.x + s * 0.8f, c.y}, w * 1.3f, col);
      p.line({c.x + s * 0.55f, c.y}, {c.x + s * 0.55f, c.y - s * 0.3f}, w * 1.2f, col);
      p.line({c.x + s * 0.78f, c.y}, {c.x + s * 0.78f, c.y - s * 0.25f}, w * 1.2f, col);
      break;
    case Icon::Trophy:
      p.fillPolygon({{c.x - s * 0.55f, c.y + s * 0.65f}, {c.x + s * 0.55f, c.y + s * 0.65f}, {c.x + s * 0.35f, c.y - s * 0.05f}, {c.x - s * 0.35f, c.y - s * 0.05f}}, col);
      p.line({c.x, c.y - s * 0.05f}, {c.x, c.y - s * 0.5f}, w * 1.2f, col);
      p.fillRoundRect({c.x, c.y - s * 0.62f}, {s * 0.38f, s * 0.1f}, 2.0f, col);
      // Half rings centred on the cup's top corners' x: 90 to 270 degrees is the left half, -90 to
      // 90 the right, so both handles bulge outwards.
      p.fillRing({c.x - s * 0.55f, c.y + s * 0.35f}, s * 0.12f, s * 0.22f, col, 90.0f, 270.0f);
      p.fillRing({c.x + s * 0.55f, c.y + s * 0.35f}, s * 0.12f, s * 0.22f, col, -90.0f, 90.0f);
      break;
    case Icon::Star:
      fillStar(p, c, star(c, s * 0.8f, s * 0.36f, 5, 0.0f), col);
      break;
    case Icon::Video:
      p.fillRoundRect({c.x - s * 0.15f, c.y}, {s * 0.5f, s * 0.4f}, s * 0.1f, col);
      // The lens starts at 0.3, inside the body's right edge at -0.15 + 0.5 = 0.35, so the two
      // shapes join without a gap.
      p.fillPolygon({{c.x + s * 0.3f, c.y}, {c.x + s * 0.8f, c.y + s * 0.35f}, {c.x + s * 0.8f, c.y - s * 0.35f}}, col);
      break;
    case Icon::Gear:
      // An inner radius close to the outer one turns the star's spikes into short teeth.
      fillStar(p, c, star(c, s * 0.8f, s * 0.6f, 8, 0.0f), col);
      // The hub is painted dark, not cut out, so it must come after the teeth and does not show
      // the background's colour.
      p.fillCircle(c, s * 0.25f, Color{0.05f, 0.04f, 0.12f, col.a});
      break;
    case Icon::Cart:
      p.fillPolygon({{c.x - s * 0.6f, c.y + s * 0.35f}, {c.x + s * 0.7f, c.y + s * 0.35f}, {c.x + s * 0.5f, c.y - s * 0.25f}, {c.x - s * 0.45f, c.y - s * 0.25f}}, col);
      p.fillCircle({c.x - s * 0.3f, c.y - s * 0.55f}, s * 0.14f, col);
      p.fillCircle({c.x + s * 0.35f, c.y - s * 0.55f}, s * 0.14f, col);
      break;
    case Icon::Gift: {
      // A box, its lid and a bow: a ribbon down the middle alone made two bars, a pause sign.
      const Color ribbon{0.05f, 0.04f, 0.12f, col.a};
      p.fillRoundRect({c.x, c.y - s * 0.3f}, {s * 0.58f, s * 0.42f}, 3.0f, col);
      p.fillRoundRect({c.x, c.y + s * 0.22f}, {s * 0.7f, s * 0.14f}, 3.0f, col);
      // Runs from the lid's top, 0.22 + 0.14 = 0.36, to the box's bottom, -0.3 - 0.42 = -0.72.
      p.line({c.x, c.y + s * 0.36f}, {c.x, c.y - s * 0.72f}, w * 0.45f, ribbon);
      // Box and lid share a colour and overlap between 0.08 and 0.12; this dark band beside the
      // seam tells them apart.
      p.line({c.x - s * 0.7f, c.y + s * 0.06f}, {c.x + s * 0.7f, c.y + s * 0.06f}, w * 0.45f, ribbon);
      p.fillRing({c.x - s * 0.22f, c.y + s * 0.56f}, s * 0.07f, s * 0.2f, col);
      p.fillRing({c.x + s * 0.22f, c.y + s * 0.56f}, s * 0.07f, s * 0.2f, col);
      // The knot rests on the lid: 0.46 - 0.1 = 0.36.
      p.fillCircle({c.x, c.y + s * 0.46f}, s * 0.1f, col);
      break;
    }
    case Icon::Lock:
      p.fillRoundRect({c.x, c.y - s * 0.25f}, {s * 0.55f, s * 0.42f}, s * 0.08f, col);
      p.fillRing({c.x, c.y + s * 0.2f}, s * 0.25f, s * 0.4f, col, 0.0f, 180.0f);
      break;
    case Icon::Hero:
      p.fillCircle({c.x, c.y + s * 0.3f}, s * 0.32f, col);
      // The shoulders peak at -0.75 + 0.7 = -0.05 and the head ends at 0.3 - 0.32 = -0.02, which
      // leaves a thin gap between them.
      p.fillRing({c.x, c.y - s * 0.75f}, s * 0.3f, s * 0.7f, col, 0.0f, 180.0f);
      break;
    case Icon::Levels:
      p.strokePolygon(hexagon(c, s * 0.7f, 30.0f), w, col);
      p.fillPolygon(hexagon(c, s * 0.3f, 30.0f), col);
      break;
    case Icon::Wheel:
      p.fillRing(c, s * 0.6f, s * 0.75f, col);
      for (int i = 0; i < 4; ++i) {
        // Each line crosses the whole wheel, so four of them, 45 degrees apart, make eight spokes.
        // A full turn would need eight steps and draw each line twice.
        const Vec2 d = rotated({s * 0.6f, 0.0f}, 45.0f * static_cast<float>(i));
        p.line(c - d, c + d, w * 0.8f, col);
      }
      break;
    case Icon::Mission:
      p.fillRoundRect(c, {s * 0.55f, s * 0.7f}, s * 0.08f, col);
      // Three dark rows over the sheet, at 0.35, 0 and -0.35 of s from the centre.
      for (int i = 0; i < 3; ++i)
        p.line({c.x - s * 0.3f, c.y + s * (0.35f - 0.35f * static_cast<float>(i))},
             {c.x + s * 0.3f, c.y + s * (0.35f - 0.35f * static_cast<float>(i))}, w * 0.8f,
             Color{0.05f, 0.04f, 0.12f, col.a});
      break;
    case Icon::Token:
      p.fillRing(c, s * 0.64f, s * 0.8f, col);
      // A heart: two lobes over a point, upright (y runs up).
      p.fillCircle({c.x - s * 0.19f, c.y + s * 0.12f}, s * 0.22f, col);
      // The lobes overlap slightly, as the left one reaches -0.19 + 0.22 = 0.03 past the middle,
      // so no slit shows between them.
      p.fillCircle({c.x + s * 0.19f, c.y + s * 0.12f}, s * 0.22f, col);
      p.fillPolygon({{c.x - s * 0.4f, c.y + s * 0.05f}, {c.x, c.y - s * 0.44f}, {c.x + s * 0.4f, c.y + s * 0.05f}}, col);
      break;
  }
}

}  // namespace hx
