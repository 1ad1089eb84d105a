#pragma once
// One game per store: a running game holds a lock on a file beside its store for as long as it
// runs, so a second game on the same store can refuse before it reads a balance. Tools that only
// look at the store (the prefs command) test the lock without taking it and keep working.
#include <filesystem>

namespace hx {

class StoreLock {
 public:
  enum class Outcome {
    Taken,   // this object holds the store now
    Held,    // another game holds it
    NoLock,  // no lock to be had here (a folder we cannot write, a file system without locks)
  };

  StoreLock() = default;
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();  // lets go

  // Tries once, without waiting.
  [[nodiscard]] static StoreLock take(const std::filesystem::path& store, Outcome& outcome);
  // True while some game holds the store; creates nothing and takes nothing.
  [[nodiscard]] static bool held(const std::filesystem::path& store);
  [[nodiscard]] static std::filesystem::path lockFileOf(const std::filesystem::path& store);

 private:
  int fd_ = -1;
};

}  // namespace hx
