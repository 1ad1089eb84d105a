#include "app/input_script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string& error) {
  // Non-blocking, so that a FIFO without a writer cannot hang the open; only a regular
  // file is read, and only up to a size no real script comes near.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read input script " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "input script " + file.string() + " is not a regular file";
    return std::nullopt;
  }
  if (st.st_size > static_cast<off_t>(kMaxBytes)) {
    error = "input script " + file.string() + " is larger than " + std::to_string(kMaxBytes / 1024) + " KiB";
    return std::nullopt;
  }
  std::string text;
  std::array<char, 16384> buf{};
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read input script " + file.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buf.data(), static_cast<std::size_t>(n));
    // The file may grow while we read it.
    if (text.size() > kMaxBytes) {
      error = "input script " + file.string() + " is larger than " + std::to_string(kMaxBytes / 1024) + " KiB";
      return std::nullopt;
    }
  }
  return parse(text, error);
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    ScriptedAction a;
    std::string verb;
    if (!(fields >> a.frame) || a.frame < 1 || !(fields >> verb)) {
      error = "input line " + std::to_string(number) + ": expected '<frame> press|release|click <object name>'";
      return std::nullopt;
    }
    if (verb == "press") a.kind = ScriptedAction::Kind::Press;
    else if (verb == "release") a.kind = ScriptedAction::Kind::Release;
    else if (verb == "click") a.kind = ScriptedAction::Kind::Click;
    else {
      error = "input line " + std::to_string(number) + ": unknown action '" + verb + "'";
      return std::nullopt;
    }
    std::getline(fields >> std::ws, a.object);
    while (!a.object.empty() && (a.object.back() == ' ' || a.object.back() == '\t')) a.object.pop_back();
    if (a.object.empty()) {
      error = "input line " + std::to_string(number) + ": missing object name";
      return std::nullopt;
    }
    script.actions.push_back(std::move(a));
  }
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptedAction& x, const ScriptedAction& y) { return x.frame < y.frame; });
  return script;
}

void InputScript::apply(Engine& engine, long long frame) const {
  for (const auto& a : actions) {
    if (a.frame != frame) continue;
    Button* target = nullptr;
    for (Component* c : drawList(engine)) {
      auto* b = dynamic_cast<Button*>(c);
      if (b && b->object().name() == a.object) target = b;
    }
    if (!target) {
      std::fprintf(stderr, "hexorbit: frame %lld: no active button named '%s'\n", frame, a.object.c_str());
      continue;
    }
    switch (a.kind) {
      case ScriptedAction::Kind::Press: target->press(); break;
      case ScriptedAction::Kind::Release: target->release(); break;
      case ScriptedAction::Kind::Click:
        target->press();
        target->release();
        break;
    }
  }
}

}  // namespace hx
