/*
 * Ties a lock on the store's ".running" side file to one open descriptor, which moves between
 * objects and is closed by the last owner. On Windows and Emscripten nothing is locked: take gives
 * NoLock and held gives false.
 */
#include "engine/store/store_lock.hpp"

#include <utility>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "engine/store/file_lock.hpp"
#include "engine/store/store_file.hpp"

namespace hx {

std::filesystem::path StoreLock::lockFileOf(const std::filesystem::path& store) { return withSuffix(store, ".running"); }

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    // The old descriptor goes to a local whose destructor closes it, so a lock already held here
    // is released before the other's is adopted.
    StoreLock gone(std::move(*this));
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StoreLock::~StoreLock() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
#endif
}

StoreLock StoreLock::take([[maybe_unused]] const std::filesystem::path& store, Outcome& outcome) {
  StoreLock lock;
  outcome = Outcome::NoLock;
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  const int fd = ::open(lockFileOf(store).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return lock;
  const int why = filelock::lock(fd, F_WRLCK, 0, 0, filelock::kTry);
  if (why == 0) {
    lock.fd_ = fd;
    outcome = Outcome::Taken;
    return lock;
  }
  ::close(fd);
  // POSIX allows either code for a conflicting lock; other errors stay NoLock.
  if (why == EACCES || why == EAGAIN) outcome = Outcome::Held;
#endif
  return lock;
}

bool StoreLock::held([[maybe_unused]] const std::filesystem::path& store) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  const int fd = ::open(lockFileOf(store).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A read lock conflicts only with a writer's lock, and asking about one works on this read-only
  // descriptor.
  struct flock fl = filelock::range(F_RDLCK, 0, 0);
  const bool held = ::fcntl(fd, filelock::kTest, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  return held;
#else
  return false;
#endif
}

}  // namespace hx
