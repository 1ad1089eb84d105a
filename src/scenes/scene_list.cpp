/*
 * Gives the engine a name and a builder function for each scene of the game. The early scenes are
 * also addressed by their position, so the sequence of calls is part of the contract, while the
 * stages get their names from the stage tables. A single hook adds the music, which spares the
 * builders from doing it themselves.
 */
#include "scenes/scene_list.hpp"

#include <string>

#include "scenes/heroes/heroes_scene.hpp"
#include "scenes/levels/level_names.hpp"
#include "scenes/levels/level_run_scene.hpp"
#include "scenes/levels/levels_scene.hpp"
#include "scenes/levels/stage_table.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "scenes/missions/missions_scene.hpp"
#include "scenes/replay/best_runs_scene.hpp"
#include "scenes/replay/replay_scene.hpp"
#include "scenes/rewards/reward_names.hpp"
#include "scenes/rewards/rewards_scene.hpp"
#include "scenes/run/survival_scene.hpp"
#include "scenes/scene_music.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "scenes/startup/startup_scene.hpp"
#include "scenes/tutorial/tutorial_menu_scene.hpp"
#include "scenes/twoplayer/two_player_scene.hpp"
#include "scenes/wheel/wheel_scene.hpp"

namespace hx {

// The stage lambdas hold their table row by reference, so the stage tables must outlive the
// engine's scene list.
void registerScenes(Engine& engine) {
  // The indexes are addressed by number from the game's buttons: keep their order.
  engine.addScene("Loading", buildStartupScene);
  engine.addScene("Survival", buildSurvivalScene);
  engine.addScene("TwoPlayers", buildTwoPlayerScene);
  // Worlds 1 to 8 follow the first three scenes, so world w has index w + 2: world 1 is 3 and
  // world 8 is 10. The world is captured by value because the loop variable is gone by the time a
  // scene is built.
  for (int world = 1; world <= 8; ++world)
    engine.addScene("Bonus" + std::to_string(world), [world](Scene& s) { buildBonusScene(s, world); });
  engine.addScene("Menu", buildMenuScene);
  engine.addScene("Menu 1", buildTutorialMenuScene);
  engine.addScene(std::string(levels::kMap), buildLevelsScene);
  // The stages, by name, from the one stage table.
  for (const auto track : {levels::Track::Main, levels::Track::Dungeon})
    for (const levels::StageRow& row : track == levels::Track::Main ? levels::mainTrack() : levels::dungeonTrack())
      engine.addScene(levels::sceneName(track, row.number), [&row](Scene& s) { buildStageScene(s, row); });
  // Scenes from here on can be added to without moving the numbered ones above.
  engine.addScene(std::string(kShopScene), buildShopScene);
  engine.addScene(std::string(kHeroesScene), buildHeroesScene);
  engine.addScene(std::string(rewardnames::kRewardsScene), buildRewardsScene);
  engine.addScene(std::string(rewardnames::kMissionsScene), buildMissionsScene);
  engine.addScene(std::string(rewardnames::kWheelScene), buildWheelScene);
  engine.addScene("Replay", buildReplayScene);
  engine.addScene("Best Runs", buildBestRunsScene);
  engine.afterSceneBuild = addSceneMusic;
}

}  // namespace hx
