/*
 * Builds the two-player best score for the menu, along with the window that announces a new
 * record. The panel carries the Record2PlayerMenu component, which is given both number labels and
 * the window to work with. The window starts hidden, and its close button first tells the
 * component to exit and then hides the window. The caller gets the panel back and chooses whether
 * it starts out shown.
 */
#include "scenes/two_player_record_panel.hpp"

#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "scenes/two_player_texts.hpp"
#include "scenes/ui_kit.hpp"
#include "twoplayer/record_2player_menu.hpp"

namespace hx {

GameObject& buildTwoPlayerRecordPanel(Scene& s, bool shown) {
  const TwoPlayerTexts& t = twoPlayerTexts(s.engine().prefs().getString(keys::lang));
  auto& panel = ui::panel(s, "Record2PlayerPanel", {0.0f, 10.0f}, {760.0f, 140.0f}, nullptr, palette::red);
  panel.fill = Color::rgb(0x0B0820, 0.8f);
  GameObject& p = panel.object();
  ui::label(s, "Record2PlayerCaption", std::string(t.menuBest), {-170.0f, 0.0f}, 40.0f, palette::dim, &p, Align::Left,
            {380.0f, 60.0f});
  auto& best = ui::label(s, "textRecord2P", "0", {170.0f, 0.0f}, 76.0f, palette::cyan, &p, Align::Right,
                         {300.0f, 90.0f});
  best.glow = true;

  // The window is not inside the panel: it must show over the whole menu.
  GameObject& window = ui::node(s, "NewRecord2PWindew", {0.0f, 0.0f});
  // The window's parts are stacked by explicit orders: the dimming cover 249, the window's panel
  // 250, its texts 251 and the close button 252. The cover is a child of the window while the
  // panel sits on the window itself, so the orders, not the nesting, are meant to keep the cover
  // underneath.
  auto& cover = ui::panel(s, "NewRecord2PCover", {0.0f, 0.0f}, {1080.0f, 1920.0f}, &window);
  cover.fill = Color::rgb(0x03020C, 0.75f);
  cover.borderWidth = 0.0f;
  cover.radius = 0.0f;
  cover.order = 249;
  auto& back = window.add<Panel>();
  back.size = {860.0f, 700.0f};
  back.fill = Color::rgb(0x0E0A26);
  back.border = palette::red;
  back.order = 250;
  auto& title = ui::label(s, "NewRecord2PTitle", std::string(t.newRecordTitle), {0.0f, 220.0f}, 96.0f, palette::gold,
                          &window, Align::Center, {800.0f, 120.0f});
  title.glow = true;
  title.order = 251;
  auto& note = ui::label(s, "NewRecord2PNote", std::string(t.newRecordNote), {0.0f, 120.0f}, 40.0f, palette::dim,
                         &window, Align::Center, {800.0f, 60.0f});
  note.order = 251;
  auto& newBest = ui::label(s, "textNewRecord2P", "0", {0.0f, -10.0f}, 140.0f, palette::white, &window,
                            Align::Center, {700.0f, 170.0f});
  newBest.order = 251;
  window.setActive(false);

  auto& records = p.add<Record2PlayerMenu>();
  records.textRecord = best;
  records.textNewRecord = newBest;
  records.NewRecordWindew = window;
  // The handler outlives this function, so it keeps a Ref and a weak-style handle to the window
  // instead of the local references.
  Ref<Record2PlayerMenu> r = records;
  const ObjectRef windowRef = window;
  auto& close = ui::button(
      s, "CloseNewRecord2P", std::string(t.newRecordClose), Icon::Star, {0.0f, -220.0f}, {460.0f, 130.0f},
      [r, windowRef] {
        // If the component is gone, Exit is skipped but the window still closes, so the player is
        // not left behind the cover.
        if (Record2PlayerMenu* m = r.get()) m->Exit();
        windowRef.setActive(false);
      },
      &window, palette::gold);
  close.order = 252;
  // Applies to the panel alone; the window is a separate object and stays hidden whatever is
  // passed. It comes last, when the component has all its parts.
  p.setActive(shown);
  return p;
}

}  // namespace hx
