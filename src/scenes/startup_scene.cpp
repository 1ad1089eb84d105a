// Scene 0, the start-up scene. Light on purpose: it is the first thing drawn at launch.
#include "scenes/startup_scene.hpp"

#include "core/loding_loby1.hpp"
#include "core/screen_manager.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/look/hex_spinner.hpp"
#include "scenes/look/loading_progress.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {

// Creates the objects and hands LoadingProgress its widgets; the scene owns what is created here,
// so the local references may end with the function.
void buildStartupScene(Scene& s) {
  s.create("Background").add<NeonBackground>();
  // Alone on its object: it moves to the kept scene when created.
  s.create("ScreenManager").add<ScreenManager>();
  s.create("LodingLoby1").add<LodingLoby1>();

  auto& title = ui::label(s, "Title", "HEXORBIT", {0.0f, 600.0f}, 150.0f, palette::cyan, nullptr, Align::Center,
                          {1000.0f, 190.0f});
  title.glow = true;
  // The spaces around the middle dot also end its hex escape, which would otherwise swallow a
  // following hex digit.
  ui::label(s, "Tagline", "ORBIT  \xC2\xB7  DODGE  \xC2\xB7  SURVIVE", {0.0f, 470.0f}, 44.0f, palette::magenta, nullptr,
            Align::Center, {1000.0f, 60.0f});

  GameObject& logo = ui::node(s, "Spinner", {0.0f, 20.0f});
  logo.add<HexSpinner>().radius = 300.0f;

  GameObject& loading = ui::node(s, "Loading", {0.0f, -560.0f});
  auto& bar = loading.add<FillImage>();
  bar.size = {760.0f, 34.0f};
  bar.color = palette::lime;
  bar.back = Color::rgb(0x1A1533, 0.9f);
  // The empty bar matches the label's "LOADING 0%", so the two agree before the first update.
  bar.fillAmount = 0.0f;
  bar.order = 60;
  auto& percent = ui::label(s, "Percent", "LOADING 0%", {0.0f, 80.0f}, 40.0f, palette::white, &loading,
                            Align::Center, {760.0f, 56.0f});
  // Starts empty because LoadingProgress receives both this label and the list of tips to show in
  // it.
  auto& tip = ui::label(s, "Tip", "", {0.0f, -110.0f}, 36.0f, palette::dim, &loading, Align::Center, {980.0f, 50.0f});
  auto& progress = loading.add<LoadingProgress>();
  // The bar's duration is the constant LodingLoby1 itself declares, so changing the wait keeps the
  // animation in step with it.
  progress.seconds = LodingLoby1::kWaitSeconds;
  progress.bar = bar;
  progress.percent = percent;
  progress.tip = tip;
  progress.tips = {"Hold LEFT or RIGHT to circle the core", "Slip through the gap of every ring",
                   "Energy refills while you play"};
}

}  // namespace hx
