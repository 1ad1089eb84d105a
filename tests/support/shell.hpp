#pragma once
// Runs a shell command (the built program, for tests that go through it end to end) and
// collects what it printed, stderr included.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace hx::test {

struct Output {
  int code = -1;
  std::string out;
};

inline Output shell(const std::string& command) {
  Output r;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace hx::test
