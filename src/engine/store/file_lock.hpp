#pragma once
// Record locks in the lock files beside a store. Locks of the open file where the system has
// them: closing some other descriptor of the file never lets go, and two holders in one process
// still exclude each other. Elsewhere process locks, which only tell processes apart.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>

namespace hx::filelock {

#ifdef F_OFD_SETLK
inline constexpr int kTry = F_OFD_SETLK;
inline constexpr int kWait = F_OFD_SETLKW;
inline constexpr int kTest = F_OFD_GETLK;
#else
inline constexpr int kTry = F_SETLK;
inline constexpr int kWait = F_SETLKW;
inline constexpr int kTest = F_GETLK;
#endif

// `len` bytes from `start`; a length of 0 reaches to the end, however long the file grows.
[[nodiscard]] struct flock range(short type, off_t start, off_t len);
// Sets (or with F_UNLCK lets go of) a lock with kTry or kWait; 0, or the errno of the failure.
int lock(int fd, short type, off_t start, off_t len, int how);

}  // namespace hx::filelock
#endif
