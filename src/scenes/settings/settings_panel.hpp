#pragma once
// The menu's settings panel: two-player switch, turning speeds with a live preview, music and
// effects volumes, language, calm visuals, high contrast, the link and the close button.
#include <functional>

#include "engine/core/scene.hpp"

namespace hx {

struct SettingsPanelRefs {
  GameObject* record1 = nullptr;  // the survival best panel
  GameObject* record2 = nullptr;  // the two-player best panel
  GameObject* shopButton = nullptr;
  GameObject* shopLock = nullptr;  // shown over the shop button in two-player mode
};

// Builds the panel hidden and returns what opens it (the menu's "Settings" button).
[[nodiscard]] std::function<void()> buildSettingsPanel(Scene& s, const SettingsPanelRefs& refs);

}  // namespace hx
