#pragma once
// A label that shows what another label shows: the second player's copy of a shared score.
#include "engine/core/component.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class EchoText : public Component {
 public:
  Ref<Label> from;
  Ref<Label> to;

  void onStart() override { tick(); }
  void tick() override {
    const Label* f = from.get();
    Label* t = to.get();
    if (f && t && t->text != f->text) t->text = f->text;
  }
};

}  // namespace hx
