#include "app/stop_signal.hpp"

#include <csignal>

namespace hx {
namespace {

// A signal handler can only leave word in a flag.
volatile std::sig_atomic_t asked = 0;

extern "C" void onStopSignal(int) { asked = 1; }

}  // namespace

void catchStopSignals() {
#ifndef __EMSCRIPTEN__
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
#endif
}

bool stopAsked() noexcept { return asked != 0; }

}  // namespace hx
