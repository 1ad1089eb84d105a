/*
 * Adds up scaled game time and moves the run through stages 2 to 5 at 20, 40, 60 and 80 seconds,
 * then calls the inherited spawnDue() on every tick. Reaching a stage swaps the banner, sets its
 * flag and, the first time ever, stores a 1 under its key.
 */
#include "run/ring_spawner.hpp"

#include "content/sound/sounds.hpp"
#include "core/keys.hpp"
#include "engine/audio/effect.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void Spawner::onCreate() {
  const Prefs& p = engine().prefs();
  numberStage2Mission = p.getInt(keys::Stage2);
  numberStage3Mission = p.getInt(keys::Stage3);
  numberStage4Mission = p.getInt(keys::Stage4);
  numberStage5Mission = p.getInt(keys::Stage5);
}

void Spawner::reach(int stage) {
  const ObjectRef* banners[5] = {&textStage1, &textStage2, &textStage3, &textStage4, &textStage5};
  // Banners above the reached stage are left as they are; the later checks hide this one.
  for (int i = 1; i <= 4; ++i) banners[i - 1]->setActive(i == stage);
  if (stage == 5) textStage5.setActive(true);

  // The sting plays when a stage opens in this run.
  if (!stageOpen(stage)) playEffect(engine(), Sound::Stage);
  int* copy = nullptr;
  std::string_view key;
  switch (stage) {
    case 2: stage2 = true; copy = &numberStage2Mission; key = keys::Stage2; break;
    case 3: stage3 = true; copy = &numberStage3Mission; key = keys::Stage3; break;
    case 4: stage4 = true; copy = &numberStage4Mission; key = keys::Stage4; break;
    case 5: stage5 = true; copy = &numberStage5Mission; key = keys::Stage5; break;
    default: return;
  }
  // reach() repeats on every tick past its threshold, so the copy loaded in onCreate() keeps the
  // store from being written each time.
  if (*copy == 0) {
    *copy = 1;
    engine().prefs().setInt(key, 1);
  }
}

void Spawner::tick() {
  timeStage += engine().time().deltaTime();
  // The order matters, since all passed thresholds fire: at 45 s reach(2) shows banner 2, then
  // reach(3) hides it and shows banner 3.
  if (timeStage >= 20.0f) reach(2);
  if (timeStage >= 40.0f) reach(3);
  if (timeStage >= 60.0f) reach(4);
  if (timeStage >= 80.0f) reach(5);
  spawnDue();
}

}  // namespace hx
