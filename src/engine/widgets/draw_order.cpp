/*
 * Walks the object trees of both scenes, collects the sprites and widgets to draw, and sorts them
 * into one flat list, first drawn first.
 */
#include "engine/widgets/draw_order.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {
namespace {

struct Item {
  Component* c;
  int layer;
  int order;
  int seq;
};

void visit(GameObject& o, std::vector<Item>& out, int& seq) {
  // Returning here skips the whole subtree, so children of an inactive object are not collected
  // either.
  if (!o.activeSelf() || o.destroyed()) return;
  for (const auto& comp : o.components()) {
    if (!comp->live()) continue;
    if (auto* s = dynamic_cast<Sprite*>(comp.get())) {
      if (s->visible) out.push_back({s, s->space == Space::World ? 0 : 1, s->order, seq++});
    } else if (auto* w = dynamic_cast<Widget*>(comp.get())) {
      out.push_back({w, 1, w->order, seq++});
    }
  }
  for (auto* ch : o.children()) visit(*ch, out, seq);
}

}  // namespace

std::vector<Component*> drawList(Engine& engine) {
  std::vector<Item> items;
  int seq = 0;
  for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& o : s->objects())
      if (!o->parent()) visit(*o, items, seq);
  // Ties on layer and order keep the order of the walk, so the persistent scene comes after the
  // active one; an unstable sort could lose that.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<Component*> out;
  out.reserve(items.size());
  for (const auto& i : items) out.push_back(i.c);
  return out;
}

}  // namespace hx
