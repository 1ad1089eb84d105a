/*
 * Lists the stored best runs as buttons, each of which starts its replay. The runs come from the
 * table of the engine's replay desk; mode strings are turned into captions, and a press hands the
 * run's id back to the desk.
 */
#include "scenes/replay/best_runs_scene.hpp"

#include <SDL_keycode.h>

#include "engine/core/engine.hpp"
#include "replay/replay_desk.hpp"
#include "replay/replay_table.hpp"
#include "scenes/replay/replay_texts.hpp"
#include "ui/neon_background.hpp"
#include "ui/palette.hpp"
#include "ui/pieces.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Rows are 115 apart from 400, so the tenth sits at -635, above the menu button at -780.
constexpr std::size_t kRows = 10;

// "level:12" as the player reads it: "LEVEL 12".
std::string modeCaption(const ReplayTexts& t, const std::string& mode) {
  // Without a colon, find returns npos and substr takes the whole string as the kind.
  const auto colon = mode.find(':');
  const std::string kind = mode.substr(0, colon);
  // "level:12" gives " 12". The npos case needs its own branch, since npos + 1 wraps to 0 and
  // would repeat the whole mode.
  const std::string rest = colon == std::string::npos ? std::string() : " " + mode.substr(colon + 1);
  if (kind == "survival") return t[ReplayText::Survival];
  if (kind == "two-players") return t[ReplayText::TwoPlayers];
  if (kind == "daily") return t[ReplayText::Daily] + rest;
  if (kind == "level") return t[ReplayText::Level] + rest;
  if (kind == "dungeon") return t[ReplayText::Dungeon] + rest;
  if (kind == "bonus") return t[ReplayText::Bonus] + rest;
  return mode;
}

}  // namespace

void buildBestRunsScene(Scene& s) {
  const ReplayTexts t(s, kReplayTexts);
  Engine& e = s.engine();
  s.create("Background").add<NeonBackground>();
  ui::title(s, {.text = t[ReplayText::BestRuns], .px = 96.0f});
  std::vector<replay::StoredRun> runs;
  // With no desk or no table the list stays empty and the "no run" label appears.
  if (const replay::ReplayDesk* desk = replay::ReplayDesk::of(e); desk && desk->table) runs = desk->table->bests();
  if (runs.empty())
    ui::label(s, {.name = "BestRunsEmpty", .text = t[ReplayText::NoRun], .at = {0.0f, 200.0f}, .px = 44.0f,
                  .color = palette::dim, .size = {900.0f, 60.0f}});
  for (std::size_t i = 0; i < runs.size() && i < kRows; ++i) {
    // Copied out because runs is local and gone by the time of a press.
    const std::int64_t id = runs[i].id;
    ui::button(s, {.name = "BestRun" + std::to_string(i + 1),
                   .caption = ui::fill(t[ReplayText::Row], {modeCaption(t, runs[i].mode), std::to_string(runs[i].score)}),
                   .icon = Icon::Play, .at = {0.0f, 400.0f - 115.0f * static_cast<float>(i)}, .size = {860.0f, 100.0f},
                   .accent = i == 0 ? palette::gold : palette::cyan, .captionSize = 36.0f, .onClick = [&e, id] {
                     if (replay::ReplayDesk* desk = replay::ReplayDesk::of(e)) desk->watch(id);
                   }});
  }
  ui::button(s, {.name = "BestRunsMenu", .caption = t[ReplayText::Menu], .icon = Icon::Home, .at = {0.0f, -780.0f},
                 .size = {400.0f, 110.0f}, .accent = palette::magenta, .captionSize = 40.0f,
                 .onClick = [&e] { e.loadScene("Menu"); }, .keys = {SDLK_ESCAPE}});
}

}  // namespace hx
