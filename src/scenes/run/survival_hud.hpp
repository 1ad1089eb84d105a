#pragma once
// The survival run's screen furniture: score, coins, pause button, stage banners, skill bar.
#include <array>

#include "engine/core/scene.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/run/run_texts.hpp"

namespace hx {

struct SkillSlot {
  Button* button = nullptr;
  FillImage* gauge = nullptr;
  Label* count = nullptr;
};

struct SurvivalHud {
  Label* score = nullptr;
  Label* coins = nullptr;
  GameObject* pauseButton = nullptr;
  std::array<GameObject*, 5> banners{};
  GameObject* skillBar = nullptr;
  SkillSlot shrink, armour, slowTime;
};

SurvivalHud buildSurvivalHud(Scene& s, const RunTexts& t);
SurvivalHud buildSurvivalHud(Scene& s);

// A coin drawn on the canvas, for the coin counts beside labels.
GameObject& canvasCoin(Scene& s, std::string name, Vec2 at, GameObject* parent, int order);

}  // namespace hx
