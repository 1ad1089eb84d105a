// Writer for the kill test: writes numbered batches through Prefs as fast as it
// can until it is killed. Each batch sets every key "batch0".."batch7" to the same
// number within one frame (one pump); every few batches it flushes synchronously
// and acknowledges the number on stdout once the flush returned. "open" on stdout
// says the store is open and writing starts.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/store/prefs.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hx_store_killer STORE\n");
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
