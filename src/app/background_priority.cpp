#include "app/background_priority.hpp"

#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace hx {
namespace {

// Nice 10: a tenth of the game thread's share when both want the processor; idle cores are used all the same.
constexpr int kBackgroundNice = 10;

}  // namespace

void startInBackground(const std::function<void()>& start) {
  std::thread starter([&start] {
#if defined(__linux__)
    // Per thread on Linux. A failure only leaves the helper at the usual priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
    start();
  });
  starter.join();
}

}  // namespace hx
