/*
 * Turns a byte range into an fcntl record lock request and returns the outcome as an error number.
 */
#include "engine/store/file_lock.hpp"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <cerrno>

namespace hx::filelock {

struct flock range(short type, off_t start, off_t len) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = len;
  return fl;
}

int lock(int fd, short type, off_t start, off_t len, int how) {
  struct flock fl = range(type, start, len);
  int rc = 0;
  // A signal may cut the call short; that is no failure, so ask again.
  while ((rc = ::fcntl(fd, how, &fl)) != 0 && errno == EINTR) {
  }
  return rc == 0 ? 0 : errno;
}

}  // namespace hx::filelock
#endif
