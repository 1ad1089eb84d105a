/*
 * Drives the bar, the percentage and the tip from the game time passed since onCreate; each is
 * skipped when its reference is empty.
 */
#include "ui/loading_progress.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "ui/texts.hpp"

namespace hx {

void LoadingProgress::onCreate() {
  start_ = engine().time().gameTime();
  tick();
}

void LoadingProgress::tick() {
  const auto elapsed = static_cast<float>(engine().time().gameTime() - start_);
  // A wait of zero or less counts as finished, which also avoids the division.
  const float t = seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
  // Eased so the bar starts brisk and settles, like a real load.
  const float shown = 1.0f - (1.0f - t) * (1.0f - t);
  // Half way through the wait, t = 0.5 gives 0.75, shown as 75.
  if (auto* b = bar.get()) b->fillAmount = shown;
  if (auto* p = percent.get()) p->text = ui::fill(percentText, {std::to_string(static_cast<int>(shown * 100.0f))});
  if (auto* l = tip.get(); l && !tips.empty()) {
    // The floor of 0.1 prevents division by zero, and the modulo wraps the list: three tips of 2
    // seconds each are back at the first after 6.
    const auto index = static_cast<std::size_t>(std::max(0.0f, elapsed) / std::max(0.1f, tipSeconds)) % tips.size();
    l->text = tips[index];
  }
}

}  // namespace hx
