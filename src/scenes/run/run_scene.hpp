#pragma once
// The run-scene kit. Every run (survival, level stages, bonus levels, two players) is one
// RunDefinition: the defaults build today's survival run, and each field or hook changes
// one piece. The survival scene is `buildRunScene(s, {})`; a level stage might be
//
//   RunDefinition d;
//   d.controller = RunDefinition::Controller::Level;
//   d.stage = 12;
//   d.stars = {10, 20, 30};
//   d.score = RunDefinition::Score::Custom;
//   d.scorePiece = [](Scene& s, RunParts& run, RunHero& hero) { /* its own score writing "gs" */ };
//   d.gameOverPiece = ...;  d.wonPiece = ...;  d.spawnerPiece = ...;
//   buildRunScene(s, d);
//
// A frame of the built run is driven by the components (DPlayer, Spawner, TimeSpeed, ...);
// the kit only creates and wires them, in the order the survival run always had.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <SDL_keycode.h>

#include "content/icon.hpp"
#include "engine/core/scene.hpp"
#include "scenes/run/ring_templates.hpp"
#include "scenes/run/run_texts.hpp"
#include "scenes/run/survival_hud.hpp"
#include "scenes/run/survival_panels.hpp"
#include "ui/palette.hpp"

namespace hx {

class DPlayer;
class PauseManager;
class GameOverButtonManager;

// One turn button's place and keys.
struct TurnButtonPlace {
  std::string name;
  Icon icon = Icon::Left;
  Vec2 at{};
  Color accent{};
  std::vector<int> keys{};
};

// Where one hero starts and the two buttons that turn it.
struct HeroPlace {
  std::string name = "Hero";
  // On the orbit above the core, so that the left button first moves it left.
  Vec2 start{0.0f, kOrbitRadius};
  // Each turn button takes the whole left or right lower part of the screen; the skill tray
  // above its disc keeps its own taps (the turn buttons lie below it in the draw order).
  TurnButtonPlace left{"LeftButton", Icon::Left, {-270.0f, -605.0f}, palette::cyan, {SDLK_LEFT, SDLK_a}};
  TurnButtonPlace right{"RightButton", Icon::Right, {270.0f, -605.0f}, palette::magenta, {SDLK_RIGHT, SDLK_d}};
  Vec2 buttonSize{540.0f, 710.0f};
  float discSize = 200.0f;
  // The disc stays where a thumb rests: its offset from each area's centre (x mirrored).
  Vec2 discOffset{-20.0f, -185.0f};
};

// One hero as built: what the hooks and panels wire to.
struct RunHero {
  GameObject* root = nullptr;
  DPlayer* controller = nullptr;
  GameObject* body = nullptr;
  GameObject* deathEffect = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
};

struct RunDefinition;

// Everything built so far, handed to each piece in turn.
struct RunParts {
  const RunDefinition* def = nullptr;
  RunTexts texts{kRunTexts, ui::Lang::En};
  SurvivalHud hud{};
  GameOverPanelParts gameOver{};
  PausePanel pause{};
  GameObject* spawnPoint = nullptr;
  GameObject* spawner = nullptr;
  GameObject* pace = nullptr;
  std::vector<RunHero> heroes{};
  PauseManager* pauseManager = nullptr;
  GameOverButtonManager* gameOverManager = nullptr;
  GameObject* won = nullptr;
};

using RunPiece = std::function<void(Scene&, RunParts&)>;
using HeroPiece = std::function<void(Scene&, RunParts&, RunHero&)>;

struct RunDefinition {
  // Survival: a lost hero is kept for a paid resume. Level and Dungeon: the hero controller of
  // the main or the dungeon track, whose wall ends a stage as won once "gs" holds a star.
  enum class Controller { Survival, Level, Dungeon };
  enum class Spawner { Staged, Custom };
  enum class Score { Best, Custom };

  Controller controller = Controller::Survival;
  int stage = 0;  // the controller's curentLVL, for level stages
  std::vector<HeroPlace> heroes{HeroPlace{}};

  // Twenty ring templates, four to a group; the groups open at the start (the staged spawner
  // opens the later ones as the run goes on).
  std::function<std::array<Prefab, 20>()> rings{};  // empty: the game's ring templates
  std::array<bool, 5> openGroups{true, false, false, false, false};
  Spawner spawner = Spawner::Staged;
  float spawnRate = 1.0f;

  Score score = Score::Best;
  std::array<int, 3> stars{};  // ring counts for one, two and three stars (level scores)
  int resumePrice = 10;        // crystals for the first resume; doubles with each one

  bool pausePanel = true;
  bool gameOverPanel = true;

  // Custom pieces. Each set hook replaces (or, for `extra`, follows) the survival piece.
  RunPiece spawnerPiece{};                  // Spawner::Custom: must set run.spawner
  HeroPiece scorePiece{};                   // Score::Custom: the score on each hero body
  RunPiece pausePiece{};                    // instead of the survival pause panel
  RunPiece gameOverPanelPiece{};            // instead of the game-over panel (before the heroes)
  RunPiece gameOverPiece{};                 // instead of wiring the game-over buttons
  RunPiece wonPiece{};                      // a stage-won panel; sets run.won
  RunPiece extra{};                         // anything else, last
};

// Builds the whole run. Returns what was built, for tests and for a variant's own wiring.
RunParts buildRunScene(Scene& s, const RunDefinition& def);

// The survival run's pieces, public so that variants can reuse them.
void buildArena(Scene& s);
void buildStagedSpawner(Scene& s, RunParts& run);
// A "Spawner" object with a spawner of type S as the run defines it: at the spawn point, with
// the definition's rings (or `fallback`), its pace and the groups open at the start.
template <class S>
S& addSpawner(Scene& s, RunParts& run, std::array<Prefab, 20> (*fallback)()) {
  const RunDefinition& def = *run.def;
  GameObject& o = s.create("Spawner");
  auto& spawner = o.add<S>();
  spawner.obj = run.spawnPoint;
  spawner.hexagonPrefab = def.rings ? def.rings() : fallback();
  spawner.spawnRate = def.spawnRate;
  spawner.stage1 = def.openGroups[0];
  spawner.stage2 = def.openGroups[1];
  spawner.stage3 = def.openGroups[2];
  spawner.stage4 = def.openGroups[3];
  spawner.stage5 = def.openGroups[4];
  run.spawner = &o;
  return spawner;
}
RunHero buildHero(Scene& s, RunParts& run, const HeroPlace& place);
// The power-ups and coins on a hero's body (it is what touches the pickups).
void equipBody(Scene& s, RunParts& run, RunHero& hero);
void addBestScore(Scene& s, RunParts& run, RunHero& hero);
void wireSkills(RunParts& run, RunHero& hero);
void buildTurnButtons(Scene& s, RunHero& hero, const HeroPlace& place);
void wirePause(Scene& s, RunParts& run);
void wireGameOver(RunParts& run);
// A faint hero following the best kept run of this mode, and the "Share" button of a run's end.
void addGhost(Scene& s, const HeroPlace& place);
void addShareOffer(Scene& s, RunParts& run);

}  // namespace hx
