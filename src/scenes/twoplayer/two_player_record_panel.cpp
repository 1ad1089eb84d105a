/*
 * Builds the menu panel with the pair's best and two popup windows, one announcing a new record
 * and one confirming a reset. A single Record2PlayerMenu component on the panel's object ties them
 * together: it gets the two number labels and the new-record window, and the close and reset
 * buttons call its methods. It has to be added before those buttons are built, because their
 * handlers bind to it. Each window's buttons hide that window themselves, through a reference to
 * its root.
 */
#include "scenes/twoplayer/two_player_record_panel.hpp"

#include "scenes/twoplayer/two_player_texts.hpp"
#include "twoplayer/menu_best_score.hpp"
#include "ui/bind.hpp"
#include "ui/modal.hpp"
#include "ui/widgets.hpp"

namespace hx {

// The flag sets only the panel's own state. Both windows are built either way, and the returned
// object is the panel alone, so hiding it later leaves the windows as they are.
GameObject& buildTwoPlayerRecordPanel(Scene& s, bool shown) {
  const TwoPlayerTexts t(s, kTwoPlayerTexts);
  // In the survival best's place, beside the coin bank.
  auto& panel = ui::panel(s, {.name = "Record2PlayerPanel", .at = {-195.0f, 10.0f}, .size = {370.0f, 150.0f},
                              .border = palette::red, .fill = Color::rgb(0x0B0820, 0.8f)});
  GameObject& p = panel.object();
  ui::label(s, {.name = "Record2PlayerCaption", .text = t[TwoPlayerText::MenuBest], .at = {0.0f, 40.0f},
                .px = 34.0f, .color = palette::dim, .size = {350.0f, 46.0f}, .parent = &p});
  auto& best = ui::label(s, {.name = "textRecord2P", .text = "0", .at = {0.0f, -18.0f}, .px = 68.0f,
                             .color = palette::cyan, .size = {340.0f, 84.0f}, .glow = true, .parent = &p});

  // Not inside the panel: the window shows over the whole menu.
  ui::Modal window(s, {.name = "NewRecord2PWindew",
                       .base = ui::order::kPopup,
                       .cardSize = {860.0f, 700.0f},
                       .border = palette::red,
                       .borderWidth = 4.0f,
                       .cardFill = Color::rgb(0x0E0A26),
                       .shade = Color::rgb(0x03020C, 0.75f),
                       .shadeName = "NewRecord2PCover",
                       .cardOnRoot = true});
  window.label({.name = "NewRecord2PTitle", .text = t[TwoPlayerText::NewRecord], .at = {0.0f, 220.0f}, .px = 76.0f,
                .color = palette::gold, .size = {800.0f, 120.0f}, .glow = true});
  window.label({.name = "NewRecord2PNote", .text = t[TwoPlayerText::NewRecordNote], .at = {0.0f, 120.0f},
                .px = 40.0f, .color = palette::dim, .size = {800.0f, 60.0f}});
  auto& newBest = window.label({.name = "textNewRecord2P", .text = "0", .at = {0.0f, -10.0f}, .px = 140.0f,
                                .size = {700.0f, 170.0f}});

  auto& records = p.add<Record2PlayerMenu>();
  records.textRecord = best;
  records.textNewRecord = newBest;
  records.NewRecordWindew = window.root();
  // Captured by value: the Modal is a local that ends with this function, while the click handler
  // lives on with its button.
  const ObjectRef windowRef = window.root();
  // Exit writes "Record22P"; hiding the window is the close button's own part.
  window.button({.name = "CloseNewRecord2P",
                 .caption = t[TwoPlayerText::Great],
                 .icon = Icon::Star,
                 .at = {0.0f, -220.0f},
                 .size = {460.0f, 130.0f},
                 .accent = palette::gold,
                 .onClick = [close = ui::call(records, &Record2PlayerMenu::Exit), windowRef] {
                   close();
                   windowRef.setActive(false);
                 },
                 .back = true});

  // Resetting the pair's best asks first: one stray tap must not take it.
  ui::Modal confirm(s, {.name = "Reset2PWindow",
                        .base = ui::order::kPopup,
                        .cardSize = {880.0f, 560.0f},
                        .border = palette::red,
                        .borderWidth = 4.0f,
                        .cardFill = Color::rgb(0x0E0A26),
                        .shade = Color::rgb(0x03020C, 0.75f),
                        .shadeName = "Reset2PCover",
                        .cardOnRoot = true});
  confirm.label({.name = "Reset2PTitle", .text = t[TwoPlayerText::ResetBest], .at = {0.0f, 160.0f}, .px = 64.0f,
                 .color = palette::red, .size = {780.0f, 90.0f}, .glow = true});
  confirm.label({.name = "Reset2PNote", .text = t[TwoPlayerText::ResetSure], .at = {0.0f, 60.0f}, .px = 40.0f,
                 .color = palette::dim, .size = {780.0f, 60.0f}});
  const ObjectRef confirmRef = confirm.root();
  // The two buttons share one row: 400 wide at -210 and 210, they cover -410 to -10 and 10 to 410,
  // a gap of 20 inside the 880 card. Only this one calls Reset.
  confirm.button({.name = "Reset2PYes", .caption = t[TwoPlayerText::Reset], .icon = Icon::Restart, .at = {-210.0f, -120.0f},
                  .size = {400.0f, 130.0f}, .accent = palette::red,
                  .onClick = [reset = ui::call(records, &Record2PlayerMenu::Reset), confirmRef] {
                    reset();
                    confirmRef.setActive(false);
                  }});
  // Only hides the window, so the best stays as it was. The back flag is set here and not on the
  // reset button, so going back means keeping.
  confirm.button({.name = "Reset2PNo", .caption = t[TwoPlayerText::Keep], .icon = Icon::Close, .at = {210.0f, -120.0f},
                  .size = {400.0f, 130.0f}, .accent = palette::lime,
                  .onClick = [confirmRef] { confirmRef.setActive(false); }, .back = true});
  // A child of the panel, so it shows and hides with it. It only opens the question; nothing is
  // reset yet.
  auto& reset = ui::button(s, {.name = "Reset2PBest", .icon = Icon::Restart, .at = {140.0f, -34.0f},
                               .size = {124.0f, 124.0f}, .accent = palette::red,
                               .onClick = [confirmRef] { confirmRef.setActive(true); }, .parent = &p, .round = true});
  // The button's own size runs past the panel's right edge (140 + 62 = 202 against 185), while the
  // smaller disc ends at 172, inside the border.
  reset.discSize = 64.0f;

  p.setActive(shown);
  return p;
}

}  // namespace hx
