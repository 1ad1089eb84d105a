// Scene 0, the start-up scene. Light on purpose: it is the first thing drawn at launch.
#include "scenes/startup/startup_scene.hpp"

#include "core/energy_refill_clock.hpp"
#include "core/startup_wait.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/startup/startup_texts.hpp"
#include "services/ads_initialize.hpp"
#include "settings/volumes.hpp"
#include "ui/hex_spinner.hpp"
#include "ui/loading_progress.hpp"
#include "ui/neon_background.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {

void buildStartupScene(Scene& s) {
  const StartupTexts t(s, kStartupTexts);
  s.create("Background").add<NeonBackground>();
  // Alone on its object: it moves to the kept scene when created.
  GameObject& manager = s.create("ScreenManager");
  manager.add<ScreenManager>();
  manager.add<EffectsVolume>();
  s.create("LodingLoby1").add<LodingLoby1>();
  // A video starts loading during the wait, so the menu can offer one at once.
  s.create("AdsInitialize").add<AdsInitialize>();

  ui::title(s, {.text = t[StartupText::Title], .tagline = t[StartupText::Tagline], .px = 150.0f, .height = 190.0f,
                .taglineY = 470.0f, .taglinePx = 44.0f, .taglineHeight = 60.0f});

  GameObject& logo = ui::node(s, "Spinner", {0.0f, 20.0f});
  logo.add<HexSpinner>().radius = 300.0f;

  GameObject& loading = ui::node(s, "Loading", {0.0f, -560.0f});
  auto& bar = loading.add<FillImage>();
  bar.size = {760.0f, 34.0f};
  bar.color = palette::lime;
  bar.back = Color::rgb(0x1A1533, 0.9f);
  bar.fillAmount = 0.0f;
  bar.order = ui::order::kLabel;
  auto& percent = ui::label(s, {.name = "Percent", .text = t.format(StartupText::Loading, {"0"}), .at = {0.0f, 80.0f},
                                .px = 40.0f, .size = {760.0f, 56.0f}, .parent = &loading});
  auto& tip = ui::label(s, {.name = "Tip", .at = {0.0f, -110.0f}, .px = 36.0f, .color = palette::dim,
                            .size = {980.0f, 50.0f}, .parent = &loading});
  auto& progress = loading.add<LoadingProgress>();
  progress.seconds = LodingLoby1::kWaitSeconds;
  progress.bar = bar;
  progress.percent = percent;
  progress.tip = tip;
  progress.percentText = t[StartupText::Loading];
  progress.tips = {t[StartupText::Tip1], t[StartupText::Tip2], t[StartupText::Tip3]};
}

}  // namespace hx
