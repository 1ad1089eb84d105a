/*
 * Lists where the usable buttons lie on the canvas, by walking the engine's draw list and turning
 * each button's reach into whole pixels.
 */
#include "app/screen_layout.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/canvas.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

std::vector<LaidOut> buttonLayout(Engine& engine) {
  std::vector<LaidOut> out;
  for (Component* c : drawList(engine)) {
    const auto* b = dynamic_cast<const Button*>(c);
    if (!b || !b->interactable || b->alpha <= 0.0f) continue;
    const CanvasRect r = reachOf(*b);
    // Canvas units have their origin in the centre with y up, hence the half-canvas shifts and the
    // flipped y.
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const int left = px(r.center.x - r.half.x + kCanvasWidth * 0.5f);
    const int top = px(kCanvasHeight * 0.5f - (r.center.y + r.half.y));
    // Right and bottom rounded as the corner is, so that neighbours share an edge.
    const int right = px(r.center.x + r.half.x + kCanvasWidth * 0.5f);
    const int bottom = px(kCanvasHeight * 0.5f - (r.center.y - r.half.y));
    // Edges at 10.4 and 20.6 give x 10 and width 11, and a neighbour starting at 20.6 starts at
    // 21.
    out.push_back({b->object().name(), left, top, right - left, bottom - top});
  }
  return out;
}

// Names are not quoted, so one with spaces is best parsed from the line's end.
std::string layoutLines(const std::vector<LaidOut>& layout) {
  std::string out;
  for (const LaidOut& l : layout)
    out += l.name + ' ' + std::to_string(l.x) + ' ' + std::to_string(l.y) + ' ' + std::to_string(l.w) + ' ' +
           std::to_string(l.h) + '\n';
  return out;
}

}  // namespace hx
