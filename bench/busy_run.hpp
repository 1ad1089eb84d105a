#pragma once
// The survival run at its busiest: every stage open, one ring a second, the pilot steering,
// and a hero whose controller no longer hears walls, so the run never ends.
#include "app/autopilot.hpp"
#include "engine/contacts/collider.hpp"
#include "run/ring_spawner.hpp"
#include "scenes/run/survival_scene.hpp"
#include "support/test_engine.hpp"

namespace hx::bench {

inline void warmBusyRun(test::TestEngine& t) {
  t.engine->persistentScene().create("Autopilot").add<Autopilot>();
  t.open(buildSurvivalScene, "Survival");
  if (auto* sp = t->activeScene().findComponent<Spawner>()) sp->timeStage = 80.0f;
  if (GameObject* body = t->activeScene().find("HeroBody"))
    if (auto* c = body->get<Collider>()) c->relay = ObjectRef{};
  t.seconds(8.0);
}

}  // namespace hx::bench
