#pragma once
// A start button priced in energy: usable from 5 energy; a press opens `SceneName` and pays 5.
// Sits on the object of its own button.
#include <string>

#include "engine/core/component.hpp"

namespace hx {

class statminus : public Component {
 public:
  static constexpr int kPrice = 5;
  std::string SceneName;

  void onCreate() override { tick(); }
  void tick() override;
  void klickenergi();
};

}  // namespace hx
