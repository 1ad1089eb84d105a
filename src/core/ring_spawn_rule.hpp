#pragma once
// The spawn rule the survival and level spawners share: once the interval 1 / spawnRate has
// passed, one of the twenty ring templates is drawn; it is made at `obj` when its group is
// open, and otherwise the draw is lost and the next frame draws again.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace hx {

class RingSpawnRule : public Component {
 public:
  ObjectRef obj;
  float spawnRate = 1.0f;
  // hexagonPrefab ... hexagonPrefab20: templates 1-4 are group 1, 5-8 group 2, and so on.
  std::array<Prefab, 20> hexagonPrefab;
  float nextTimeToSpawn = 0.0f;
  int RandomStage1 = 0;
  bool stage1 = true;
  bool stage2 = false;
  bool stage3 = false;
  bool stage4 = false;
  bool stage5 = false;

  [[nodiscard]] bool groupOpen(int group) const noexcept;
  // The group of template r (1..20).
  [[nodiscard]] static int groupOf(int r) noexcept { return (r - 1) / 4 + 1; }

 protected:
  // The ring made this frame, if one is due and its group is open.
  GameObject* spawnDue();
};

}  // namespace hx
