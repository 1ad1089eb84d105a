// "Levels", a stand-in for the level map: the top bar and two priced starts.
#include "scenes/levels_scene.hpp"

#include "core/hp_bar.hpp"
#include "core/menukey.hpp"
#include "core/statminus.hpp"
#include "core/statminuskey.hpp"
#include "engine/core/engine.hpp"
#include "scenes/level_names.hpp"
#include "scenes/look/balance_chip.hpp"
#include "scenes/look/neon_background.hpp"
#include "scenes/look/toast.hpp"
#include "scenes/ui_kit.hpp"

namespace hx {
namespace {

void buildTopBar(Scene& s, const Ref<Toast>& toast) {
  auto soon = [toast] {
    if (Toast* t = toast.get()) t->show("SHOP - COMING SOON");
  };
  constexpr float kTop = 868.0f;
  GameObject& bar = s.create("HPBar");
  auto crystals = ui::balanceChip(s, "Crystals", Icon::Crystal, palette::cyan, {-408.0f, kTop}, 220.0f, soon, &bar);
  auto coins = ui::balanceChip(s, "Coins", Icon::Coin, palette::gold, {-153.0f, kTop}, 260.0f, soon, &bar);
  auto keysChip = ui::balanceChip(s, "Keys", Icon::Key, palette::orange, {82.0f, kTop}, 180.0f, soon, &bar);
  keysChip.root->add<Menukey>().key = keysChip.value;
  auto energy = ui::energyChip(s, "Energy", {352.0f, kTop}, 330.0f, nullptr, &bar);
  auto& hp = bar.add<HPBar>();
  hp.almazText = crystals.value;
  hp.coinText = coins.value;
  hp.energyText = energy.value;
  hp.maxenergyText = energy.cap;
}

Button& stageEntry(Scene& s, const char* name, const char* caption, const char* price, Icon icon, Color accent,
                   float y) {
  auto& b = ui::button(s, name, caption, icon, {0.0f, y}, {760.0f, 170.0f}, nullptr, nullptr, accent);
  b.captionSize = 52.0f;
  auto& tag = ui::panel(s, std::string(name) + "Price", {305.0f, 0.0f}, {110.0f, 74.0f}, &b.object(), accent);
  tag.radius = 37.0f;
  tag.borderWidth = 3.0f;
  tag.order = 71;
  auto& priceText = ui::label(s, std::string(name) + "PriceText", price, {0.0f, 0.0f}, 40.0f, palette::white,
                              &tag.object(), Align::Center, {100.0f, 60.0f});
  priceText.order = 72;
  return b;
}

}  // namespace

void buildLevelsScene(Scene& s) {
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  Ref<Toast> toast = ui::toast(s, "Toast", {0.0f, -640.0f});
  buildTopBar(s, toast);

  auto& title = ui::label(s, "Title", "LEVELS", {0.0f, 620.0f}, 120.0f, palette::cyan, nullptr, Align::Center,
                          {1000.0f, 150.0f});
  title.glow = true;
  ui::label(s, "Soon", "The level map is on its way", {0.0f, 510.0f}, 40.0f, palette::dim, nullptr, Align::Center,
            {1000.0f, 56.0f});

  auto& stage = stageEntry(s, "Stage1Button", "STAGE 1", "5", Icon::Energy, palette::lime, 260.0f);
  auto& priced = stage.object().add<statminus>();
  priced.SceneName = std::string(levels::kFirstStage);
  Ref<statminus> pricedRef = priced;
  stage.onClick = [pricedRef] {
    if (statminus* p = pricedRef.get()) p->klickenergi();
  };
  ui::label(s, "Stage1Note", "A stage start costs 5 energy", {0.0f, 140.0f}, 34.0f, palette::dim, nullptr,
            Align::Center, {900.0f, 50.0f});

  auto& dungeon = stageEntry(s, "Dungeon1Button", "DUNGEON 1", "1", Icon::Key, palette::orange, -20.0f);
  auto& keyed = dungeon.object().add<statminuskey>();
  keyed.SceneName = std::string(levels::kFirstDungeon);
  Ref<statminuskey> keyedRef = keyed;
  dungeon.onClick = [keyedRef] {
    if (statminuskey* p = keyedRef.get()) p->klickenergi();
  };
  ui::label(s, "Dungeon1Note", "A dungeon start costs 1 key", {0.0f, -140.0f}, 34.0f, palette::dim, nullptr,
            Align::Center, {900.0f, 50.0f});

  // Stand-ins for the world entries of the level map: bonus level N is scene N + 2.
  ui::label(s, "BonusTitle", "BONUS LEVELS", {0.0f, -330.0f}, 48.0f, palette::magenta, nullptr, Align::Center,
            {900.0f, 64.0f})
      .glow = true;
  for (int world = 1; world <= 8; ++world) {
    const Vec2 at{-437.5f + 125.0f * static_cast<float>(world - 1), -460.0f};
    auto& bonus = ui::button(s, "Bonus" + std::to_string(world) + "Button", std::to_string(world), Icon::None, at,
                             {108.0f, 108.0f}, [&e, world] { e.loadScene(world + 2); }, nullptr,
                             palette::stage(1 + (world - 1) % 5));
    bonus.round = true;
    bonus.captionSize = 48.0f;
  }

  auto& back = ui::button(s, "BackButton", "MENU", Icon::Home, {0.0f, -800.0f}, {460.0f, 130.0f},
                          [&e] { e.loadScene("Menu"); }, nullptr, palette::magenta);
  back.captionSize = 48.0f;
}

}  // namespace hx
