/*
 * Moves a column of cells vertically and fades each cell by how far it sticks out of the view.
 * onStart gathers every cell's widgets once; scrolling, centring and showing then change offset or
 * shown and leave the positions and alphas to apply.
 */
#include "levels/map_scroller.hpp"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace hx {
namespace {

constexpr float kFade = 90.0f;
constexpr float kWheelStep = 160.0f;
constexpr float kKeySpeed = 1400.0f;  // canvas pixels per second

// Gathers a cell's widgets and how far they reach above or below the cell's origin.
void collect(GameObject& o, float originY, std::vector<Widget*>& out, float& half) {
  for (const auto& c : o.components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) {
      out.push_back(w);
      // A widget 40 above the cell's origin and 100 tall reaches 40 + 50 = 90; the largest reach
      // counts for both directions.
      half = std::max(half, std::fabs(o.worldPosition().y - originY) + w->size.y * 0.5f);
    }
  for (GameObject* ch : o.children()) collect(*ch, originY, out, half);
}

}  // namespace

float MapScroller::maxOffset() const noexcept {
  // With the default view of 1280, content of 2000 scrolls up to 720, and content of 1000 does not
  // scroll.
  return std::max(0.0f, contentHeight - (viewTop - viewBottom));
}

void MapScroller::onStart() {
  cells_.clear();
  if (GameObject* col = content.get())
    for (GameObject* ch : col->children()) {
      Cell cell{ObjectRef(ch), 0.0f, {}};
      collect(*ch, ch->worldPosition().y, cell.widgets, cell.halfHeight);
      cells_.push_back(std::move(cell));
    }
  apply();
}

void MapScroller::show(bool on) {
  shown = on;
  apply();
}

void MapScroller::centreOn(float cellY) {
  // For a cell at -1000 in the default view the offset is 1000 - 640 = 360, putting the cell at
  // 560 + 360 - 1000 = -80, the middle.
  offset = std::clamp(-cellY - (viewTop - viewBottom) * 0.5f, 0.0f, maxOffset());
  apply();
}

void MapScroller::tick() {
  if (!shown) return;
  Input& in = engine().input();
  float move = in.takeDrag().y - in.takeWheel() * kWheelStep;
  // Unscaled time keeps the keys working while the time scale is 0.
  const float dt = engine().time().unscaledDeltaTime();
  if (in.keyHeld(SDLK_DOWN) || in.keyHeld(SDLK_s)) move += kKeySpeed * dt;
  if (in.keyHeld(SDLK_UP) || in.keyHeld(SDLK_w)) move -= kKeySpeed * dt;
  if (in.keyHeld(SDLK_PAGEDOWN)) move += 3.0f * kKeySpeed * dt;
  if (in.keyHeld(SDLK_PAGEUP)) move -= 3.0f * kKeySpeed * dt;
  // The keyboard's focus walking onto a cell out of view brings that cell in.
  for (const Cell& cell : cells_) {
    const GameObject* root = cell.root.get();
    // apply gives all widgets of a cell one alpha, so the first speaks for the cell. Fully shown
    // cells are skipped, leaving the scroll free.
    if (!root || cell.widgets.empty() || cell.widgets.front()->alpha >= 1.0f) continue;
    for (Widget* w : cell.widgets)
      if (auto* b = dynamic_cast<Button*>(w); b && b->focused) {
        centreOn(root->localPosition.y);
        return;
      }
  }
  if (move == 0.0f) return;
  offset = std::clamp(offset + move, 0.0f, maxOffset());
  apply();
}

void MapScroller::apply() {
  GameObject* col = content.get();
  if (!col) return;
  col->localPosition.y = viewTop + offset;
  for (Cell& cell : cells_) {
    GameObject* root = cell.root.get();
    if (!root) continue;
    const float y = root->worldPosition().y;
    // Fully shown inside the view, fading over a short band at each edge.
    const float over = std::max(y + cell.halfHeight - viewTop, viewBottom - (y - cell.halfHeight));
    // Nothing sticking out gives alpha 1, 45 pixels give 0.5, and 90 or more give 0.
    const float alpha = shown ? std::clamp(1.0f - over / kFade, 0.0f, 1.0f) : 0.0f;
    for (Widget* w : cell.widgets) w->alpha = alpha;
  }
}

}  // namespace hx
