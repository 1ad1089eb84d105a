#pragma once
// Finds trigger contacts that begin during a fixed step and tells both objects after the step.
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace hx {

class Collider;
class GameObject;

class ContactWorld {
 public:
  void add(Collider& c);
  void remove(const Collider& c) noexcept;
  // Tests the current overlaps, then delivers the contacts that began since the last step.
  void step();
  [[nodiscard]] std::size_t colliderCount() const noexcept { return colliders_.size(); }

  // Exposed for tests and benchmarks.
  [[nodiscard]] static bool overlap(const Collider& a, const Collider& b);

 private:
  std::vector<Collider*> colliders_;
  std::unordered_set<std::uint64_t> touching_;
  std::uint32_t nextId_ = 1;
};

}  // namespace hx
