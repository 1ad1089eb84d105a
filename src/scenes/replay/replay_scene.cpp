/*
 * Builds the replay screen: a full-size engine view with a strip of controls over it. One
 * ReplayViewer gets the view, the status label and the text patterns, and the pause, speed and
 * skip buttons call its methods. The menu button bypasses it and loads the menu scene.
 */
#include "scenes/replay/replay_scene.hpp"

#include <SDL_keycode.h>

#include "engine/core/engine.hpp"
#include "engine/widgets/widgets.hpp"
#include "replay/viewer.hpp"
#include "scenes/replay/replay_texts.hpp"
#include "scenes/scene_list.hpp"
#include "ui/bind.hpp"
#include "ui/order.hpp"
#include "ui/palette.hpp"
#include "ui/widgets.hpp"

namespace hx {

void buildReplayScene(Scene& s) {
  const ReplayTexts t(s, kReplayTexts);
  Engine& e = s.engine();
  GameObject& screen = s.create("ReplayView");
  auto& view = screen.add<EngineView>();
  view.size = {1080.0f, 1920.0f};
  view.order = ui::order::kWorld;

  // The controls sit in a strip over the run's own turn buttons, which a replay does not use.
  ui::panel(s, {.name = "ReplayStrip", .at = {0.0f, -800.0f}, .size = {1080.0f, 300.0f},
                .border = palette::violet, .fill = palette::deep.withAlpha(0.88f), .radius = 0.0f,
                .order = ui::order::kRunPanel});
  // Ordered above the strip's kRunPanel, as are the buttons at + 3, so the panel's fill does not
  // cover them.
  Label& status = ui::label(s, {.name = "ReplayStatus", .text = t[ReplayText::Title], .at = {0.0f, -700.0f},
                                .px = 44.0f, .color = palette::gold, .size = {1000.0f, 60.0f},
                                .order = ui::order::kRunPanel + 2});
  auto& viewer = screen.add<replay::ReplayViewer>();
  viewer.registerScenes = registerScenes;
  viewer.view = view;
  viewer.status = status;
  // The patterns are handed over unfilled, as the numbers change while the replay runs.
  viewer.statusPattern = t[ReplayText::Status];
  viewer.pausedPattern = t[ReplayText::Paused];
  viewer.endPattern = t[ReplayText::End];

  // op is a pointer to a viewer method, which lets one loop create and bind the four equal-sized
  // buttons.
  struct Control {
    const char* name;
    const char* caption;
    Icon icon;
    float x;
    void (replay::ReplayViewer::*op)();
  };
  // The buttons are 120 wide and 140 to 150 apart, so a new x must keep at least 120 from its
  // neighbours.
  const Control controls[] = {
      {"ReplayPause", "", Icon::Pause, -440.0f, &replay::ReplayViewer::PauseButton},
      {"ReplayX1", "x1", Icon::None, -290.0f, &replay::ReplayViewer::Speed1},
      {"ReplayX2", "x2", Icon::None, -150.0f, &replay::ReplayViewer::Speed2},
      {"ReplayX4", "x4", Icon::None, -10.0f, &replay::ReplayViewer::Speed4},
  };
  for (const Control& c : controls) {
    Button& b = ui::button(s, {.name = c.name, .caption = c.caption, .icon = c.icon, .at = {c.x, -830.0f},
                               .size = {120.0f, 120.0f}, .accent = palette::cyan, .captionSize = 44.0f,
                               .order = ui::order::kRunPanel + 3});
    ui::bind(b, viewer, c.op);
  }
  // Kept out of the table because its caption is translated and its width and accent differ.
  Button& skip = ui::button(s, {.name = "ReplaySkip", .caption = t[ReplayText::Skip], .at = {230.0f, -830.0f},
                                .size = {250.0f, 120.0f}, .accent = palette::gold, .captionSize = 34.0f,
                                .order = ui::order::kRunPanel + 3});
  ui::bind(skip, viewer, &replay::ReplayViewer::SkipToEnd);
  // Escape does the same as a press, so the player can leave at any point of the replay.
  ui::button(s, {.name = "ReplayMenu", .caption = t[ReplayText::Menu], .at = {440.0f, -830.0f},
                 .size = {150.0f, 120.0f}, .accent = palette::magenta, .captionSize = 34.0f,
                 .onClick = [&e] { e.loadScene("Menu"); }, .keys = {SDLK_ESCAPE}, .order = ui::order::kRunPanel + 3});
}

}  // namespace hx
