#pragma once
// Who has a store open. Every open store holds a shared claim in a file beside it for as long
// as its connection may write, and whoever opens the store first waits for the opening turn:
// two games launched together decide one after the other what the store is, and the second
// knows that the first has it open. The log beside a store somebody else has open is theirs,
// being written as we look, and no leftover of a killed session.
#include <filesystem>

namespace hx {

class StoreClaim {
 public:
  StoreClaim() = default;
  // Waits for the opening turn, then claims the store.
  explicit StoreClaim(const std::filesystem::path& store);
  StoreClaim(StoreClaim&& other) noexcept;
  StoreClaim& operator=(StoreClaim&& other) noexcept;
  StoreClaim(const StoreClaim&) = delete;
  StoreClaim& operator=(const StoreClaim&) = delete;
  ~StoreClaim();  // ends the turn and the claim

  // Nobody else had the store open when the claim was made (also when claims cannot be had
  // here: a folder we cannot write, a file system without locks).
  [[nodiscard]] bool alone() const noexcept { return alone_; }
  // Lets the next opener take its turn; the claim stays.
  void endTurn() noexcept;

 private:
  int fd_ = -1;
  bool alone_ = true;
};

}  // namespace hx
