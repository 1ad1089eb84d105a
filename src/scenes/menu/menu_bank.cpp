/*
 * Builds the coin bank as a single button with its caption, coin, amount and hint as children. A
 * Bank component on the same object receives the labels and the button, and a tap runs its
 * Collect.
 */
#include "scenes/menu/menu_bank.hpp"

#include "core/coin_bank.hpp"
#include "scenes/menu/menu_bank_texts.hpp"
#include "scenes/run/survival_hud.hpp"
#include "ui/bind.hpp"
#include "ui/order.hpp"
#include "ui/texts.hpp"
#include "ui/widgets.hpp"

namespace hx {
Bank& buildMenuBank(Scene& s, Vec2 at, Vec2 size) {
  const ui::Texts t(s, kBankTexts);
  auto& button = ui::button(s, {.name = kBankCollectButton, .at = at, .size = size, .accent = palette::gold,
                                .fill = Color::rgb(0x1E1608, 0.88f)});
  GameObject& b = button.object();
  // One step above the button's own order, so the contents draw over its face.
  constexpr int kText = ui::order::kButton + 1;
  ui::label(s, {.name = "BankCaption", .text = t[BankText::Caption], .at = {0.0f, 44.0f}, .px = 34.0f,
                .color = palette::dim, .size = {size.x - 30.0f, 44.0f}, .parent = &b, .order = kText});
  canvasCoin(s, "BankCoin", {-90.0f, -4.0f}, &b, kText);
  // The "0" here and the empty hint are starting texts; Bank holds both labels from here on.
  auto& value = ui::label(s, {.name = "BankValue", .text = "0", .at = {55.0f, -4.0f}, .px = 60.0f,
                              .color = palette::gold, .align = Align::Left, .size = {200.0f, 74.0f}, .glow = true,
                              .parent = &b, .order = kText});
  auto& hint = ui::label(s, {.name = "BankHint", .text = "", .at = {0.0f, -47.0f}, .px = 34.0f, .color = palette::white,
                             .size = {size.x - 30.0f, 38.0f}, .parent = &b, .order = kText});

  auto& bank = b.add<Bank>();
  bank.textBank = value;
  bank.collectButton = button;
  bank.hint = hint;
  // Both hint texts are resolved here, so Bank needs no text table.
  bank.readyText = t[BankText::Ready];
  bank.emptyText = t[BankText::Empty];
  ui::bind(button, bank, &Bank::Collect);
  return bank;
}

}  // namespace hx
