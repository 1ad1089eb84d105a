#pragma once
// The real two-player scene on an in-memory engine, with the spawner held back so that each
// test puts walls, triggers and pickups right where a hero is.
#include <string>

#include "core/keys.hpp"
#include "core/run_pace.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/run/pickup_templates.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"
#include "twoplayer/armor_power_up.hpp"
#include "twoplayer/game_over_buttons.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/pair_score.hpp"
#include "twoplayer/pause_manager.hpp"
#include "twoplayer/respawn.hpp"
#include "twoplayer/shrink_power_up.hpp"
#include "twoplayer/slow_time_power_up.hpp"

namespace hx::test {

struct TwoPlayerRig {
  TestEngine t;

  explicit TwoPlayerRig(std::uint64_t seed = 1) : t(seed) {}

  // Opens scene 2; `rings` false keeps the spawner hidden.
  void open(bool rings = false) {
    registerScenes(*t);
    t->openScene(2);
    if (!rings) scene().find("Spawner")->setActive(false);
  }

  Scene& scene() { return t->activeScene(); }
  GameObject& hero(int n) { return *scene().find(n == 1 ? "Hero1" : "Hero2"); }
  DPlayer_2& player(int n) { return *hero(n).get<DPlayer_2>(); }
  ArmorItem2Player& armour(int n) { return *hero(n).get<ArmorItem2Player>(); }
  Little2Player& little(int n) { return *hero(n).get<Little2Player>(); }
  Player2TimeSpeed& slow(int n) { return *hero(n).get<Player2TimeSpeed>(); }
  Sprite& look(int n) { return *hero(n).get<Sprite>(); }
  bool touchable(int n) { return hero(n).get<Collider>()->enabled(); }
  GameObject& shield(int n) { return *hero(n).child("Shield"); }
  RespawnPlayer& respawn() { return *scene().findComponent<RespawnPlayer>(); }
  Record2PlayerManager& score() { return *scene().findComponent<Record2PlayerManager>(); }
  TimeSpeed& pace() { return *scene().findComponent<TimeSpeed>(); }
  Player2PauseManager& pause() { return *scene().findComponent<Player2PauseManager>(); }
  Game2OverButtonManager& gameOver() { return *scene().findComponent<Game2OverButtonManager>(); }
  GameObject& object(const char* name) { return *scene().find(name); }
  Button& button(const char* name) { return *scene().find(name)->get<Button>(); }
  float timeScale() { return t->time().timeScale(); }

  // Something at hero n's position, met from the next fixed step on.
  GameObject& touch(int n, const std::string& tag) {
    GameObject& o = scene().create("Touch" + tag);
    o.setTag(tag);
    o.add<Collider>(CircleShape{{0.0f, 0.0f}, 0.05f});
    o.localPosition = hero(n).worldPosition();
    return o;
  }
  // A real power-up pickup at hero n: 0 armour, 1 shrink, 2 slow time.
  GameObject& powerUp(int n, int kind) {
    return scene().instantiate(powerUpPickups().at(static_cast<std::size_t>(kind)), hero(n).worldPosition());
  }
  // Frames enough for a fixed step to see a new contact and the ticks to follow.
  void step() { t.frames(3); }
  void seconds(double s) { t.seconds(s); }
  // A wall meets hero n and is taken away again, so that a revived hero does not meet it.
  void down(int n) {
    const ObjectRef wall = touch(n, "Dead");  // a shield may take it first
    step();
    wall.destroy();
    t.frames(1);
  }
  // Hero n crosses a ring's score trigger.
  void cross(int n) {
    const ObjectRef gate = touch(n, "Record");
    step();
    gate.destroy();
    t.frames(1);
  }
};

}  // namespace hx::test
