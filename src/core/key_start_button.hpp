#pragma once
// A start button priced in keys: usable from 1 key; a press opens `SceneName` and pays 1.
// Sits on the object of its own button.
#include <string>

#include "engine/core/component.hpp"

namespace hx {

class statminuskey : public Component {
 public:
  static constexpr int kPrice = 1;
  std::string SceneName;

  void onCreate() override { tick(); }
  void tick() override;
  void klickenergi();
};

}  // namespace hx
