/*
 * Hands an integer from one scene to another in a component on a named object in the persistent
 * scene. carryOver reuses an object of that name, so the latest value wins; takeCarried destroys
 * it on reading.
 */
#include "ui/carry_over.hpp"

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace hx::ui {
namespace {

class CarriedValue : public Component {
 public:
  int value = 0;
};

}  // namespace

void carryOver(Engine& engine, std::string_view name, int value) {
  Scene& kept = engine.persistentScene();
  GameObject* o = kept.find(name);
  if (!o) o = &kept.create(std::string(name));
  CarriedValue* v = o->get<CarriedValue>();
  if (!v) v = &o->add<CarriedValue>();
  v->value = value;
}

std::optional<int> takeCarried(Engine& engine, std::string_view name) {
  GameObject* o = engine.persistentScene().find(name);
  if (!o) return std::nullopt;
  const CarriedValue* v = o->get<CarriedValue>();
  // Copied out before the object goes; one without the component yields nullopt but is destroyed
  // too.
  const std::optional<int> out = v ? std::optional<int>(v->value) : std::nullopt;
  o->destroy();
  return out;
}

}  // namespace hx::ui
