// Writer for the kill test: writes numbered batches through Prefs as fast as it
// can until it is killed. Each batch sets every key "batch0".."batch7" to the same
// number within one frame (one pump); every few batches it flushes synchronously
// and acknowledges the number on stdout once the flush returned. "open" on stdout
// says the store is open and writing starts.
//
// With "first-start" after the store it is a game launched once: it waits for a byte on
// stdin (so that several start together), opens the store, saves one key of its own and
// says "saved" or "memory" before it exits.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/store/prefs.hpp"

namespace {

int firstStart(const char* store) {
  char go = 0;
  if (::read(STDIN_FILENO, &go, 1) != 1) return 1;
  hx::Prefs prefs(store);
  prefs.setInt(fmt::format("started{}", ::getpid()), 1);
  prefs.flushNow();
  const char* said = prefs.degraded() ? "memory\n" : "saved\n";
  return ::write(STDOUT_FILENO, said, std::strlen(said)) < 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[2]) == "first-start") return firstStart(argv[1]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hx_store_killer STORE [first-start]\n");
    return 2;
  }
  constexpr int kKeys = 8;
  std::string keys[kKeys];
  for (int k = 0; k < kKeys; ++k) keys[k] = fmt::format("batch{}", k);

  hx::PrefsOptions options;
  options.flushInterval = std::chrono::milliseconds{1};  // background flushes all the time
  hx::Prefs prefs(argv[1], options);
  if (::write(STDOUT_FILENO, "open\n", 5) < 0) return 1;
  for (int n = prefs.getInt(keys[0]) + 1;; ++n) {
    for (const auto& key : keys) prefs.setInt(key, n);
    prefs.pump();  // the frame ends
    if (n % 16 == 0) {
      prefs.flushNow();
      if (!prefs.degraded()) {
        const std::string line = std::to_string(n) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
      }
    }
  }
}
