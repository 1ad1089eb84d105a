#pragma once
// The real survival scene on an in-memory engine, with the spawner held back so that each
// test puts the walls, triggers and pickups it needs right where the hero is.
#include <string>

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "run/armor_power_up.hpp"
#include "run/game_over_buttons.hpp"
#include "run/hero_controller.hpp"
#include "run/pause_manager.hpp"
#include "run/run_coins.hpp"
#include "run/shrink_power_up.hpp"
#include "run/skill_charges.hpp"
#include "run/slow_time_power_up.hpp"
#include "run/survival_score.hpp"
#include "scenes/run/pickup_templates.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx::test {

struct RunRig {
  TestEngine t;

  explicit RunRig(std::uint64_t seed = 1) : t(seed) {
    // What the main menu writes on a first launch.
    t.prefs.setInt(keys::MaxTime, 5);
    t.prefs.setInt(keys::MaxTimeLittle, 10);
    t.prefs.setInt(keys::MaxArmor, 1);
  }

  // Opens scene 1; `rings` false keeps the spawner hidden.
  void open(bool rings = false) {
    registerScenes(*t);
    t->openScene(1);
    if (!rings) scene().find("Spawner")->setActive(false);
  }

  Scene& scene() { return t->activeScene(); }
  GameObject& body() { return *scene().find("HeroBody"); }
  DPlayer& controller() { return *scene().findComponent<DPlayer>(); }
  ArmorItem& armour() { return *body().get<ArmorItem>(); }
  LittlePlayer& little() { return *body().get<LittlePlayer>(); }
  PlayerTimeSpeed& slow() { return *body().get<PlayerTimeSpeed>(); }
  MoneyPlayer& money() { return *body().get<MoneyPlayer>(); }
  RecordPlayer& score() { return *body().get<RecordPlayer>(); }
  TimeSpeed& pace() { return *scene().findComponent<TimeSpeed>(); }
  PauseManager& pause() { return *scene().findComponent<PauseManager>(); }
  GameOverButtonManager& gameOver() { return *scene().find("GameOverPanel")->get<GameOverButtonManager>(); }
  GameObject& object(const char* name) { return *scene().find(name); }
  Button& button(const char* name) { return *scene().find(name)->get<Button>(); }
  template <class W>
  W& widget(const char* name) {
    return *scene().find(name)->get<W>();
  }
  float timeScale() { return t->time().timeScale(); }
  bool alive() { return controller().live(); }

  // Something at the hero's position, seen from the next fixed step on.
  GameObject& touch(const std::string& tag) {
    GameObject& o = scene().create("Touch" + tag);
    o.setTag(tag);
    o.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.05f});
    o.localPosition = body().worldPosition();
    return o;
  }
  // A real pickup: a coin of `value`, or the power-up template `kind` (0 armour, 1 shrink, 2 time).
  GameObject& coin(int value) {
    GameObject& o = scene().create("Coin");
    makeCoin(o, value);
    o.localPosition = body().worldPosition();
    return o;
  }
  GameObject& powerUp(int kind) {
    return scene().instantiate(powerUpPickups().at(static_cast<std::size_t>(kind)), body().worldPosition());
  }
  // Frames enough for a fixed step to see a new contact and the ticks to follow.
  void step() { t.frames(3); }
  void seconds(double s) { t.seconds(s); }

  // A wall piece at the hero; the run is lost 1 s of game time later unless the shield takes it.
  GameObject& wall() { return touch("Dead"); }
  void lose() {
    wall();
    step();
    seconds(1.1);
  }
};

}  // namespace hx::test
