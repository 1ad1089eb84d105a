#pragma once
// Draw-order bands of the canvas. Widgets draw by `order`, then by the scene hierarchy, and
// input hit-tests the same list back to front, so a higher band also takes the taps first.
// Scene builders name a band, never a bare number; a modal panel counts up from its base.
namespace hx::ui::order {

inline constexpr int kWorld = -50;       // world sprites behind the canvas (orbit guide)
inline constexpr int kBackdrop = 40;     // strips and plates behind the HUD
inline constexpr int kPanel = 50;        // free-standing panels and chips
inline constexpr int kLabel = 60;        // free-standing labels
inline constexpr int kGauge = 68;        // fill gauges under their buttons
inline constexpr int kButton = 70;       // free-standing buttons
inline constexpr int kBadge = 72;        // badges on a button's shoulder
inline constexpr int kRunPanel = 80;     // a run's own panels (game over 80, pause 84)
inline constexpr int kShop = 200;        // windows of a menu (shops, rewards)
inline constexpr int kPopup = 249;       // windows that open over a window (new record)
inline constexpr int kToast = 300;       // notes over everything, never taking taps
inline constexpr int kOverlay = 2000;    // the video overlay, above everything

// Offsets inside a modal panel, from its base.
enum Layer : int { Shade = 0, Card = 1, Text = 2, Control = 3, ControlText = 4, Top = 5 };

}  // namespace hx::ui::order
