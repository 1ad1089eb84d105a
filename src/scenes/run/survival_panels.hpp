#pragma once
// The survival run's pause panel and game-over panel, each a modal over the run.
#include <string>

#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/run/run_texts.hpp"
#include "ui/game_over_account.hpp"
#include "ui/resume_offer.hpp"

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
  // The run's account: filled by GameOverStats.
  Label* score = nullptr;
  Label* best = nullptr;
  GameObject* newBest = nullptr;
  Label* coins = nullptr;
  Label* crystals = nullptr;
  Label* resumeCaption = nullptr;
};

PausePanel buildPausePanel(Scene& s, const RunTexts& t);
GameOverPanelParts buildGameOverPanel(Scene& s, const RunTexts& t);
PausePanel buildPausePanel(Scene& s);
GameOverPanelParts buildGameOverPanel(Scene& s);

// The offer made of the game-over panel's pieces.
[[nodiscard]] ResumeOffer resumeOffer(const GameOverPanelParts& panel, std::string crystalsPattern);
// Gives the panel's score, best, new-best mark and resume offer, with their patterns, to the
// run's account of them.
void showAccountOn(GameOverAccount& account, const GameOverPanelParts& panel, const RunTexts& t);

}  // namespace hx
