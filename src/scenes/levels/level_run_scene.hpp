#pragma once
// The level run scenes: the 52 stages, built from the stage table, and the bonus levels.
#include "engine/core/scene.hpp"
#include "scenes/levels/stage_table.hpp"

namespace hx {

// "Level N" or "Dungeon N".
void buildStageScene(Scene& s, const levels::StageRow& row);
// Scene N + 2, the bonus level of world N.
void buildBonusScene(Scene& s, int world);

}  // namespace hx
