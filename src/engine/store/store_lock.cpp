#include "engine/store/store_lock.hpp"

#include <utility>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "engine/store/store_file.hpp"

namespace hx {
namespace {

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// Locks of the open file rather than of the process where the system has them: closing some
// other descriptor of the file never lets go, and two holders in one process still exclude
// each other.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kGetLock = F_OFD_GETLK;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kGetLock = F_GETLK;
#endif

struct flock wholeFile(short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;  // to the end, however long
  return fl;
}
#endif

}  // namespace

std::filesystem::path StoreLock::lockFileOf(const std::filesystem::path& store) { return withSuffix(store, ".running"); }

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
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
  struct flock fl = wholeFile(F_WRLCK);
  int rc = 0;
  while ((rc = ::fcntl(fd, kSetLock, &fl)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    lock.fd_ = fd;
    outcome = Outcome::Taken;
    return lock;
  }
  const int why = errno;
  ::close(fd);
  if (why == EACCES || why == EAGAIN) outcome = Outcome::Held;
#endif
  return lock;
}

bool StoreLock::held([[maybe_unused]] const std::filesystem::path& store) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  const int fd = ::open(lockFileOf(store).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock fl = wholeFile(F_RDLCK);
  const bool held = ::fcntl(fd, kGetLock, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  return held;
#else
  return false;
#endif
}

}  // namespace hx
