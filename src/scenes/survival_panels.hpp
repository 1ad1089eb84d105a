#pragma once
// The survival run's pause panel and game-over panel, each over a shade that takes the touches
// meant for the run beneath it.
#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

struct PausePanel {
  GameObject* root = nullptr;
  Button* resume = nullptr;
  Button* menu = nullptr;
};

struct GameOverPanelParts {
  GameObject* root = nullptr;
  Button* resume = nullptr;
  Label* price = nullptr;
  Button* restart = nullptr;
  Button* menu = nullptr;
};

PausePanel buildPausePanel(Scene& s);
GameOverPanelParts buildGameOverPanel(Scene& s);

}  // namespace hx
