#pragma once
// Clips by id: the program registers how to make each one, the engine hands them out.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/audio/clip.hpp"

namespace hx {

// Names a clip; the program's own enum of sounds converts to it.
struct ClipId {
  int value = 0;
  constexpr ClipId() = default;
  constexpr explicit ClipId(int v) : value(v) {}
  template <class E>
    requires std::is_enum_v<E>
  constexpr ClipId(E e) : value(static_cast<int>(e)) {}  // NOLINT(google-explicit-constructor)
  friend constexpr bool operator==(ClipId, ClipId) = default;
};

class ClipBank {
 public:
  using Maker = std::function<Clip()>;
  ClipBank() = default;
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;
  virtual ~ClipBank() = default;

  // Made on first use: some clips take long enough to build that start-up must not wait for them.
  void add(ClipId id, Maker make);
  // Null for an id nobody registered.
  [[nodiscard]] std::shared_ptr<const Clip> get(ClipId id) const;

  // The soft click interface buttons make when pressed; none until the program names one.
  void setButtonClick(ClipId id) { buttonClick_ = id; }
  [[nodiscard]] std::optional<ClipId> buttonClick() const noexcept { return buttonClick_; }

 private:
  struct Slot {
    Maker make;
    std::shared_ptr<const Clip> clip;
  };
  mutable std::unordered_map<int, Slot> slots_;
  std::optional<ClipId> buttonClick_;
};

}  // namespace hx
