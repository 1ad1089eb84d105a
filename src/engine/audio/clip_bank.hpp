#pragma once
// Clips by id: the program registers how to make each one, the engine hands them out.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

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

  // Long clips (music) kept only while something plays them, and made without stalling a
  // frame: getSoon starts making the clip off the game thread and returns null until it is
  // done. Without background making (headless runs, tests, the browser) it is made at once.
  void addLong(ClipId id, Maker make);
  [[nodiscard]] std::shared_ptr<const Clip> getSoon(ClipId id) const;
  void setBackground(bool on) noexcept { background_ = on; }
  // Starts making every clip registered with add() on one helper thread, in the order they were
  // added, so that none is made on the game thread when first asked for; get() then waits only
  // for a clip that is not made yet.
  void makeAllSoon();

  // The soft click interface buttons make when pressed; none until the program names one.
  void setButtonClick(ClipId id) { buttonClick_ = id; }
  [[nodiscard]] std::optional<ClipId> buttonClick() const noexcept { return buttonClick_; }

 private:
  struct Slot {
    Maker make;
    std::shared_ptr<const Clip> clip;
    bool keepWhileUsed = false;
    std::weak_ptr<const Clip> used;
    std::future<std::shared_ptr<const Clip>> making;
  };
  mutable std::unordered_map<int, Slot> slots_;
  std::vector<int> order_;  // ids as added
  std::future<void> maker_;  // last member: waited for before the slots go
  bool background_ = false;
  std::optional<ClipId> buttonClick_;
};

}  // namespace hx
