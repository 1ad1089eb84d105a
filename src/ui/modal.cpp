/*
 * Assembles a modal from a root, a shade and a card, then places later widgets on that card and in
 * its layers. The constructor chooses between drawing on the root itself and creating child
 * objects. The label, button and panel methods fill in a missing parent and the order, then hand
 * the spec to the ui function of the same name.
 */
#include "ui/modal.hpp"

#include "ui/widgets.hpp"

namespace hx::ui {

Modal::Modal(Scene& s, ModalSpec spec) : scene_(&s), base_(spec.base) {
  root_ = &node(s, spec.name, {0.0f, 0.0f}, spec.parent);
  if (spec.shadeName.empty()) {
    shade_ = &root_->add<Panel>();
    shade_->size = spec.shadeSize;
  } else {
    // Qualified, since plain panel would name the member function here.
    shade_ = &ui::panel(s, {.name = spec.shadeName, .at = spec.shadeAt, .size = spec.shadeSize, .parent = root_});
  }
  shade_->fill = spec.shade;
  shade_->borderWidth = 0.0f;
  shade_->radius = 0.0f;
  shade_->order = base_ + order::Shade;
  shade_->bleed = true;

  // With cardOnRoot and no shadeName the root carries two panels, and their orders, base + 0 and
  // base + 1, put the card in front. cardAt has no effect in this branch.
  if (spec.cardOnRoot) {
    card_ = root_;
    cardPanel_ = &root_->add<Panel>();
    cardPanel_->size = spec.cardSize;
  } else {
    const std::string cardName = spec.cardName.empty() ? spec.name + "Card" : spec.cardName;
    cardPanel_ = &ui::panel(s, {.name = cardName, .at = spec.cardAt, .size = spec.cardSize, .parent = root_});
    card_ = &cardPanel_->object();
  }
  cardPanel_->border = spec.border;
  cardPanel_->borderWidth = spec.borderWidth;
  cardPanel_->fill = spec.cardFill;
  cardPanel_->order = base_ + order::Card;
  if (spec.startHidden) root_->setActive(false);
}

// An explicit order is added to the base, so it must be a Layer and not a band: with base 84, Top
// gives 89, while kBadge would give 156. kAuto takes the widget kind's layer, 86 for a label.
int Modal::layerOr(int given, order::Layer layer) const noexcept {
  return base_ + (given == kAuto ? static_cast<int>(layer) : given);
}

Label& Modal::label(LabelSpec spec) {
  if (!spec.parent) spec.parent = card_;
  spec.order = layerOr(spec.order, order::Text);
  return ui::label(*scene_, std::move(spec));
}

Button& Modal::button(ButtonSpec spec) {
  if (!spec.parent) spec.parent = card_;
  spec.order = layerOr(spec.order, order::Control);
  return ui::button(*scene_, std::move(spec));
}

Panel& Modal::panel(PanelSpec spec) {
  if (!spec.parent) spec.parent = card_;
  spec.order = layerOr(spec.order, order::Card);
  return ui::panel(*scene_, std::move(spec));
}

}  // namespace hx::ui
