#pragma once
// A modal panel: a shade over the screen that takes the taps meant for what lies beneath,
// and a card on it. The modal owns a draw-order base; everything built through it is
// placed on the card and drawn in its layers (order::Layer), so no builder writes an order.
//
//   ui::Modal pause(s, {.name = "PausePanel", .base = ui::order::kRunPanel + 4, .cardSize = {780, 760}});
//   pause.label({.name = "PauseTitle", .text = t[RunText::Paused], .at = {0, 250}, .px = 104});
//   auto& resume = pause.button({.name = "ContinueButton", .caption = t[RunText::Continue], ...});
//
// It starts hidden; show it with root().setActive(true) or through the component it serves.
#include <string>

#include "engine/core/scene.hpp"
#include "ui/defs.hpp"
#include "ui/order.hpp"

namespace hx::ui {

struct ModalDef {
  std::string name{};
  int base = order::kShop;
  Vec2 cardAt{};
  Vec2 cardSize{780.0f, 760.0f};
  Color border = palette::cyan;
  float borderWidth = 5.0f;
  Color cardFill = Color::rgb(0x0B0820, 0.92f);
  Color shade = palette::night.withAlpha(0.62f);
  Vec2 shadeAt{};
  Vec2 shadeSize{1080.0f, 1920.0f};
  // Empty: the shade is drawn by the root itself; otherwise by a child of that name.
  std::string shadeName{};
  // Empty: name + "Card". With cardOnRoot the root draws the card and holds the children.
  std::string cardName{};
  bool cardOnRoot = false;
  GameObject* parent = nullptr;
  bool startHidden = true;
};

class Modal {
 public:
  Modal(Scene& s, ModalDef def);

  [[nodiscard]] GameObject& root() const noexcept { return *root_; }
  [[nodiscard]] GameObject& card() const noexcept { return *card_; }
  [[nodiscard]] Panel& shade() const noexcept { return *shade_; }
  [[nodiscard]] Panel& cardPanel() const noexcept { return *cardPanel_; }
  [[nodiscard]] int order(order::Layer layer) const noexcept { return base_ + layer; }

  // Widgets on the card (or on def.parent, when set) in the modal's layers; an explicit
  // def.order is a layer offset from the base.
  Label& label(LabelDef def);
  Button& button(ButtonDef def);
  Panel& panel(PanelDef def);

 private:
  int layerOr(int given, order::Layer layer) const noexcept;

  Scene* scene_;
  int base_;
  GameObject* root_ = nullptr;
  GameObject* card_ = nullptr;
  Panel* shade_ = nullptr;
  Panel* cardPanel_ = nullptr;
};

}  // namespace hx::ui
