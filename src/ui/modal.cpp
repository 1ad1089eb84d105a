/*
 * The constructor makes the root, then the shade and the card, each either as a component on the
 * root or as a child object. The builder methods fill in a missing parent, turn the order into an
 * absolute one and pass the definition on to the free functions of the same name.
 */
#include "ui/modal.hpp"

#include "ui/widgets.hpp"

namespace hx::ui {

Modal::Modal(Scene& s, ModalDef def) : scene_(&s), base_(def.base) {
  root_ = &node(s, def.name, {0.0f, 0.0f}, def.parent);
  if (def.shadeName.empty()) {
    shade_ = &root_->add<Panel>();
    shade_->size = def.shadeSize;
  } else {
    shade_ = &ui::panel(s, {.name = def.shadeName, .at = def.shadeAt, .size = def.shadeSize, .parent = root_});
  }
  shade_->fill = def.shade;
  shade_->borderWidth = 0.0f;
  shade_->radius = 0.0f;
  shade_->order = base_ + order::Shade;
  shade_->bleed = true;

  // With an empty shadeName too, the root carries two panels, told apart by their orders. cardAt
  // and cardName are not used in this branch.
  if (def.cardOnRoot) {
    card_ = root_;
    cardPanel_ = &root_->add<Panel>();
    cardPanel_->size = def.cardSize;
  } else {
    const std::string cardName = def.cardName.empty() ? def.name + "Card" : def.cardName;
    cardPanel_ = &ui::panel(s, {.name = cardName, .at = def.cardAt, .size = def.cardSize, .parent = root_});
    card_ = &cardPanel_->object();
  }
  cardPanel_->border = def.border;
  cardPanel_->borderWidth = def.borderWidth;
  cardPanel_->fill = def.cardFill;
  cardPanel_->order = base_ + order::Card;
  if (def.startHidden) root_->setActive(false);
}

int Modal::layerOr(int given, order::Layer layer) const noexcept {
  // With a base of 200, a label left at kAuto is drawn at 202, and one given 5 at 205.
  return base_ + (given == kAuto ? static_cast<int>(layer) : given);
}

Label& Modal::label(LabelDef def) {
  if (!def.parent) def.parent = card_;
  def.order = layerOr(def.order, order::Text);
  return ui::label(*scene_, std::move(def));
}

Button& Modal::button(ButtonDef def) {
  if (!def.parent) def.parent = card_;
  def.order = layerOr(def.order, order::Control);
  return ui::button(*scene_, std::move(def));
}

Panel& Modal::panel(PanelDef def) {
  if (!def.parent) def.parent = card_;
  def.order = layerOr(def.order, order::Card);
  return ui::panel(*scene_, std::move(def));
}

}  // namespace hx::ui
