#include "engine/render/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/engine.hpp"
#include "engine/render/canvas.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

Color mul(Color a, Color b) {
  return {std::min(a.r, 1.0f) * std::min(b.r, 1.0f), std::min(a.g, 1.0f) * std::min(b.g, 1.0f),
          std::min(a.b, 1.0f) * std::min(b.b, 1.0f), std::min(a.a, 1.0f) * std::min(b.a, 1.0f)};
}

Color fade(Color c, float alpha) { return c.withAlpha(std::min(c.a, 1.0f) * alpha); }

Affine spriteMatrix(const Sprite& s) {
  Affine m = s.object().worldMatrix();
  if (s.space == Space::World) {
    const Affine camera{kPixelsPerUnit, 0.0f, 0.0f, kPixelsPerUnit, 0.0f, 0.0f};
    m = camera * m;
  }
  return m;
}

// The outer half of a centred outline of width 2 * `width`: each side's band on its outer side.
void outerHalo(const std::vector<Vec2>& pts, float width, Color c, Painter& p) {
  float area2 = 0.0f;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    area2 += a.x * b.y - a.y * b.x;
  }
  // Counter-clockwise outlines have their outside on the right of each side.
  const float out = area2 >= 0.0f ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    const Vec2 d = b - a;
    const float len = d.length();
    if (len <= 0.0f) continue;
    const Vec2 normal{d.y / len * width * out, -d.x / len * width * out};
    p.fillPolygon({a, b, b + normal, a + normal}, c);
  }
}

// Halos go in one additive pass under every shape, so the batch is not broken per sprite.
void drawHalo(const Sprite& s, Painter& p, std::vector<Vec2>& pts) {
  if (s.glow <= 0.0f) return;
  const Affine m = spriteMatrix(s);
  const float scale = m.uniformScale();
  // A halo keeps a screen-sized width however large the shape grows.
  const float glow = std::min(s.glow * scale, 8.0f);
  // Only the first layer, the sprite's outline, gets a halo: inner layers sit inside it.
  if (s.layers.empty()) return;
  {
    const auto& layer = s.layers.front();
    const Color c = mul(layer.color, s.color);
    if (const auto* circle = std::get_if<CircleShape>(&layer.shape)) {
      const Vec2 center = m.apply(circle->center);
      const float r = circle->radius * scale;
      p.fillRing(center, r, r + glow, fade(c, 0.3f));
      return;
    }
    pts.clear();
    for (Vec2 q : std::get<PolygonShape>(layer.shape).points) pts.push_back(m.apply(q));
    // Under an opaque filled shape the inner half of the halo never shows: draw the outer half only.
    if (layer.stroke <= 0.0f && c.a >= 1.0f && pts.size() >= 3) {
      outerHalo(pts, glow * 0.8f, fade(c, 0.3f), p);
      return;
    }
    p.strokePolygon(pts, glow * 1.6f, fade(c, 0.3f), true, false);
  }
}

void drawSprite(const Sprite& s, Painter& p, std::vector<Vec2>& pts) {
  const Affine m = spriteMatrix(s);
  const float scale = m.uniformScale();
  for (const auto& layer : s.layers) {
    const Color c = mul(layer.color, s.color);
    if (const auto* circle = std::get_if<CircleShape>(&layer.shape)) {
      const Vec2 center = m.apply(circle->center);
      const float r = circle->radius * scale;
      if (layer.stroke > 0.0f)
        p.fillRing(center, r - layer.stroke * scale * 0.5f, r + layer.stroke * scale * 0.5f, c);
      else
        p.fillCircle(center, r, c);
      continue;
    }
    pts.clear();
    for (Vec2 q : std::get<PolygonShape>(layer.shape).points) pts.push_back(m.apply(q));
    if (layer.stroke > 0.0f)
      p.strokePolygon(pts, layer.stroke * scale, c);
    else
      p.fillPolygon(pts, c);
  }
}

void drawButton(const Button& b, Painter& p) {
  // A disc keeps its place in the design; only the touch area around it bleeds.
  CanvasRect r = b.discSize > 0.0f ? rectOf(b) : reachOf(b);
  if (b.discSize > 0.0f) {
    const float scale = r.half.y * 2.0f / std::max(1.0f, b.size.y);
    r.half = {b.discSize * 0.5f * scale, b.discSize * 0.5f * scale};
    r.center = {r.center.x + b.discOffset.x * scale, r.center.y + b.discOffset.y * scale};
  }
  const float a = b.alpha * (b.interactable ? 1.0f : 0.35f);
  const float lift = b.held() ? 1.0f : b.flash();
  const Color accent = fade(b.accent, a);
  const bool disc = b.round || b.discSize > 0.0f;
  const float radius = disc ? std::min(r.half.x, r.half.y) : std::min(28.0f, r.half.y);
  // Widget halos blend normally: switching to additive per widget would split every batch.
  const Color halo = fade(b.accent, a * (0.18f + 0.25f * lift));
  Color fill = b.fill;
  fill = {fill.r + (b.accent.r - fill.r) * 0.35f * lift, fill.g + (b.accent.g - fill.g) * 0.35f * lift,
          fill.b + (b.accent.b - fill.b) * 0.35f * lift, std::max(fill.a, 0.45f * lift)};
  // Halo, fill and border about one outline.
  const Painter::OutlineLayer layers[] = {{14.0f, halo}, {0.0f, fade(fill, a)}, {4.0f, accent}};
  if (disc)
    p.outlinedDisc(r.center, radius, layers);
  else
    p.outlinedRoundRect(r.center, r.half, radius, layers);
  if (b.focused) {
    // The keyboard's place: a bright ring just outside the button.
    const Vec2 outer{r.half.x + 12.0f, r.half.y + 12.0f};
    if (disc)
      p.fillRing(r.center, radius + 10.0f, radius + 15.0f, fade(Color{}, a));
    else
      p.strokeRoundRect(r.center, outer, radius + 12.0f, 5.0f, fade(Color{}, a));
  }
  const float iconSize = std::min(r.half.x, r.half.y) * 1.1f;
  if (!b.icon.none() && b.caption.empty()) {
    p.icon(b.icon, r.center, iconSize, accent);
  } else if (!b.caption.empty()) {
    const float scale = r.half.y * 2.0f / std::max(1.0f, b.size.y);
    const float size = b.captionSize * scale;
    if (!b.icon.none()) {
      const float tw = p.textWidth(b.caption, size);
      const float total = tw + iconSize * 0.9f + 12.0f;
      const float left = r.center.x - total * 0.5f;
      p.icon(b.icon, {left + iconSize * 0.45f, r.center.y}, iconSize * 0.8f, accent);
      p.text(b.caption, {left + iconSize * 0.9f + 12.0f, r.center.y}, size, fade(Color{}, a), Align::Left);
    } else {
      p.text(b.caption, r.center, size, fade(Color{}, a));
    }
  }
}

void drawWidget(const Widget& w, Painter& p) {
  if (const auto* b = dynamic_cast<const Button*>(&w)) {
    drawButton(*b, p);
  } else if (const auto* panel = dynamic_cast<const Panel*>(&w)) {
    const CanvasRect r = reachOf(*panel);
    const Painter::OutlineLayer layers[] = {{0.0f, fade(panel->fill, w.alpha)},
                                            {panel->borderWidth * 4.0f, fade(panel->border, 0.15f * w.alpha)},
                                            {panel->borderWidth, fade(panel->border, w.alpha)}};
    p.outlinedRoundRect(r.center, r.half, panel->radius,
                        std::span<const Painter::OutlineLayer>(layers, panel->borderWidth > 0.0f ? 3 : 1));
    if (!panel->icon.none()) p.icon(panel->icon, r.center, std::min(r.half.x, r.half.y) * 1.1f, fade(panel->border, w.alpha));
  } else if (const auto* label = dynamic_cast<const Label*>(&w)) {
    const CanvasRect r = rectOf(*label);
    const float scale = label->size.y > 0.0f ? r.half.y * 2.0f / label->size.y : 1.0f;
    Vec2 anchor = r.center;
    if (label->align == Align::Left) anchor.x -= r.half.x;
    if (label->align == Align::Right) anchor.x += r.half.x;
    // Turned round the box's middle: the painter turns the letters round the anchor, so the
    // anchor goes to its mirror place (a left-aligned text ends at the box's right edge).
    if (label->turned) anchor = {2.0f * r.center.x - anchor.x, 2.0f * r.center.y - anchor.y};
    p.setTurned(label->turned);
    const float size = label->pixelSize * scale;
    // Large text gets a drop shadow so it reads over the rings; small text sits on panels.
    constexpr Painter::TextShadow kDropShadow{3, 0.55f};
    const Color color = fade(label->color, w.alpha);
    if (size < 56.0f) {
      p.text(label->text, anchor, size, color, label->align, label->bold);
    } else if (label->color.a >= 1.0f) {
      p.shadowedText(label->text, anchor, size, color, kDropShadow, label->align, label->bold);
    } else {
      // The shadow follows the label's fading, not its own translucency: two passes.
      const auto off = static_cast<float>(kDropShadow.offset);
      const float side = label->turned ? -1.0f : 1.0f;  // down and right as its reader sees it
      p.text(label->text, {anchor.x + side * off, anchor.y - side * off}, size, Color{0, 0, 0, kDropShadow.alpha * w.alpha},
             label->align, label->bold);
      p.text(label->text, anchor, size, color, label->align, label->bold);
    }
    p.setTurned(false);
  } else if (const auto* image = dynamic_cast<const IconImage*>(&w)) {
    const CanvasRect r = rectOf(*image);
    if (!image->icon.none()) p.icon(image->icon, r.center, 2.0f * std::min(r.half.x, r.half.y), fade(image->color, w.alpha));
  } else if (const auto* fill = dynamic_cast<const FillImage*>(&w)) {
    const CanvasRect r = rectOf(*fill);
    const float amount = std::clamp(std::isfinite(fill->fillAmount) ? fill->fillAmount : 0.0f, 0.0f, 1.0f);
    if (fill->style == FillImage::Style::Radial) {
      const float outer = std::min(r.half.x, r.half.y);
      p.fillRing(r.center, outer * 0.8f, outer, fade(fill->back, w.alpha));
      p.fillRing(r.center, outer * 0.8f, outer, fade(fill->color, w.alpha), 90.0f - 360.0f * amount, 90.0f);
    } else {
      p.fillRoundRect(r.center, r.half, r.half.y, fade(fill->back, w.alpha));
      if (amount > 0.0f) {
        const float width = r.half.x * 2.0f * amount;
        p.fillRoundRect({r.center.x - r.half.x + width * 0.5f, r.center.y}, {width * 0.5f, r.half.y},
                        std::min(r.half.y, width * 0.5f), fade(fill->color, w.alpha));
      }
    }
  }
}

// An engine's scenes as drawScenes draws them, inside a frame already begun.
void drawContent(Engine& engine, Painter& painter) {
  const auto list = drawList(engine);
  std::vector<Vec2> pts;
  // World sprites come first in the list, the backdrop's first of all: the backdrop, the other
  // world sprites' halos, their shapes, then the canvas. A backdrop drawn over the halos would
  // hide them wherever it is opaque.
  std::size_t backdrop = 0, firstCanvas = 0;
  while (firstCanvas < list.size()) {
    auto* s = dynamic_cast<Sprite*>(list[firstCanvas]);
    if (!s || s->space != Space::World) break;
    if (s->order < 0 && backdrop == firstCanvas) ++backdrop;
    ++firstCanvas;
  }
  auto draw = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      Component* c = list[i];
      if (auto* s = dynamic_cast<Sprite*>(c)) {
        if ((i < backdrop || i >= firstCanvas) && s->glow > 0.0f) {
          painter.setAdditive(true);
          drawHalo(*s, painter, pts);
          painter.setAdditive(false);
        }
        drawSprite(*s, painter, pts);
      } else if (auto* v = dynamic_cast<EngineView*>(c)) {
        // Another engine's picture, where the view stands in this one's order.
        if (v->shown && v->alpha > 0.0f) {
          painter.flush();
          drawContent(*v->shown, painter);
        }
      } else if (auto* w = dynamic_cast<Widget*>(c)) {
        // Faded out entirely (a map cell scrolled away): nothing to draw.
        if (w->alpha > 0.0f) drawWidget(*w, painter);
      }
    }
  };
  draw(0, backdrop);
  painter.setAdditive(true);
  for (std::size_t i = backdrop; i < firstCanvas; ++i) drawHalo(*static_cast<Sprite*>(list[i]), painter, pts);
  painter.setAdditive(false);
  draw(backdrop, list.size());
  painter.flush();
}

}  // namespace

void drawScenes(Engine& engine, Painter& painter) {
  painter.beginFrame();
  drawContent(engine, painter);
}

}  // namespace hx
