#include "engine/store/store_claim.hpp"

#include <utility>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "engine/store/file_lock.hpp"
#include "engine/store/store_file.hpp"

namespace hx {

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
namespace {

// One byte each in the lock file: the opening turn, held alone, and the claims of use, shared.
constexpr off_t kTurn = 0;
constexpr off_t kUse = 1;

}  // namespace
#endif

StoreClaim::StoreClaim([[maybe_unused]] const std::filesystem::path& store) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  fd_ = ::open(withSuffix(store, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0 || filelock::lock(fd_, F_WRLCK, kTurn, 1, filelock::kWait) != 0) return;
  // Taking the use byte alone for a moment tells whether any other claim is held; turning it
  // into a shared claim then is one step, with no gap for the next opener.
  const int why = filelock::lock(fd_, F_WRLCK, kUse, 1, filelock::kTry);
  alone_ = why != EAGAIN && why != EACCES;
  (void)filelock::lock(fd_, F_RDLCK, kUse, 1, filelock::kTry);
#endif
}

StoreClaim::StoreClaim(StoreClaim&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), alone_(std::exchange(other.alone_, true)) {}

StoreClaim& StoreClaim::operator=(StoreClaim&& other) noexcept {
  if (this != &other) {
    StoreClaim gone(std::move(*this));
    fd_ = std::exchange(other.fd_, -1);
    alone_ = std::exchange(other.alone_, true);
  }
  return *this;
}

StoreClaim::~StoreClaim() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  if (fd_ >= 0) ::close(fd_);  // closing lets go of both
#endif
}

void StoreClaim::endTurn() noexcept {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  if (fd_ >= 0) (void)filelock::lock(fd_, F_UNLCK, kTurn, 1, filelock::kTry);
#endif
}

}  // namespace hx
