#pragma once
// The pieces every screen shares, written once: a full-screen cover, the top balance bar, a
// toast, a title with its tagline, and the breathing play button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "ui/chip.hpp"
#include "ui/defs.hpp"
#include "ui/order.hpp"
#include "ui/toast.hpp"

namespace hx::ui {

// Dims what lies beneath and takes every tap that misses the widgets above it.
struct CoverDef {
  std::string name{};
  GameObject* parent = nullptr;
  Color color = Color::rgb(0x03020C, 0.75f);
  Vec2 at{};
  Vec2 size{1080.0f, 1920.0f};
  int order = order::kPopup;
};
Panel& cover(Scene& s, CoverDef def);

// One chip of the top bar. Balance chips are named name + "Chip"/"Badge"/"Value".
struct BarEntry {
  enum class Kind { Balance, Energy };
  std::string name{};
  Icon icon = Icon::Coin;
  Color accent = palette::gold;
  float width = 250.0f;
  std::function<void()> onBadge{};
  Kind kind = Kind::Balance;
  std::string shows{};  // the stored key the number follows (see ChipDef::shows)
};

// The row of chips across the top of a screen, centred (or from `left` when set), on `parent`.
struct BalanceBarDef {
  std::vector<BarEntry> entries{};
  float y = 868.0f;
  float gap = 12.0f;
  float left = kAuto;
  GameObject* parent = nullptr;
};
struct BalanceBar {
  std::vector<Chip> chips{};  // one per entry, in order; for an energy entry only root/value/badge
  std::vector<EnergyChip> energy{};  // the energy entries, in order
};
BalanceBar balanceBar(Scene& s, BalanceBarDef def);

// A hidden note at `at`; call show() on it. Drawn above everything, never taking a tap.
struct ToastDef {
  std::string name = "Toast";
  Vec2 at{};
  GameObject* parent = nullptr;
};
Toast& toast(Scene& s, ToastDef def);

// The screen's big glowing title, and an optional tagline under it (named `taglineName`).
struct TitleDef {
  std::string text{};
  std::string tagline{};
  std::string name = "Title";
  std::string taglineName = "Tagline";
  float y = 600.0f;
  float px = 132.0f;
  float height = 170.0f;
  Color color = palette::cyan;
  float taglineY = 500.0f;
  float taglinePx = 38.0f;
  float taglineHeight = 56.0f;
  Color taglineColor = palette::magenta;
  float width = 1000.0f;
  GameObject* parent = nullptr;
};
struct Title {
  Label* title = nullptr;
  Label* tagline = nullptr;
};
Title title(Scene& s, TitleDef def);

// The large lime play button that breathes.
struct PlayButtonDef {
  std::string caption{};
  std::function<void()> onClick{};
  std::string name = "PlayButton";
  Vec2 at{0.0f, -235.0f};
  Vec2 size{600.0f, 190.0f};
  float captionSize = 86.0f;
  GameObject* parent = nullptr;
};
Button& playButton(Scene& s, PlayButtonDef def);

}  // namespace hx::ui
