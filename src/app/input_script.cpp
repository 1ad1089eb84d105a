#include "app/input_script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/store/pref_value.hpp"
#include "engine/widgets/draw_order.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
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
    // Such a name could never match a button: the script is wrong, not the scene.
    if (line.find('\0') != std::string::npos) {
      error = "input line " + std::to_string(number) + ": holds a NUL byte";
      return std::nullopt;
    }
    if (!isValidUtf8(line)) {
      error = "input line " + std::to_string(number) + ": not UTF-8 text";
      return std::nullopt;
    }
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    ScriptedAction a;
    a.line = number;
    std::string verb;
    if (!(fields >> a.frame) || a.frame < 1 || !(fields >> verb)) {
      error = "input line " + std::to_string(number) + ": expected '<frame> press|release|click <object name>'";
      return std::nullopt;
    }
    if (verb == "press") a.kind = ScriptedAction::Kind::Press;
    else if (verb == "release") a.kind = ScriptedAction::Kind::Release;
    else if (verb == "click") a.kind = ScriptedAction::Kind::Click;
    else if (verb == "set") a.kind = ScriptedAction::Kind::Set;
    else {
      error = "input line " + std::to_string(number) + ": unknown action '" + verb + "'";
      return std::nullopt;
    }
    std::getline(fields >> std::ws, a.object);
    while (!a.object.empty() && (a.object.back() == ' ' || a.object.back() == '\t')) a.object.pop_back();
    if (a.kind == ScriptedAction::Kind::Set) {
      // The value is the last word; the name before it may hold spaces.
      const auto cut = a.object.find_last_of(" \t");
      std::istringstream number_text(cut == std::string::npos ? std::string() : a.object.substr(cut + 1));
      if (cut == std::string::npos || !(number_text >> a.value) || !std::isfinite(a.value) || !number_text.eof()) {
        error = "input line " + std::to_string(number) + ": expected '<frame> set <object name> <value>'";
        return std::nullopt;
      }
      a.object.erase(cut);
      while (!a.object.empty() && (a.object.back() == ' ' || a.object.back() == '\t')) a.object.pop_back();
    }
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

bool InputScript::fitsFrames(long long frames, std::string& error) const {
  for (const auto& a : actions) {
    if (a.frame > frames) {
      error = "input line " + std::to_string(a.line) + ": frame " + std::to_string(a.frame) + " is past --frames " +
              std::to_string(frames);
      return false;
    }
  }
  return true;
}

namespace {

// Sliders and toggles by name among the active objects of the open scenes.
bool applySet(Engine& engine, const ScriptedAction& a) {
  for (Component* c : drawList(engine)) {
    GameObject& o = c->object();
    if (o.name() != a.object) continue;
    if (auto* slider = o.get<Slider>()) {
      slider->setValue(a.value);
      return true;
    }
    if (auto* toggle = o.get<Toggle>()) {
      toggle->setIsOn(a.value != 0.0f);
      return true;
    }
  }
  return false;
}

}  // namespace

void InputScript::apply(Engine& engine, long long frame) const {
  for (const auto& a : actions) {
    if (a.frame != frame) continue;
    if (a.kind == ScriptedAction::Kind::Set) {
      if (!applySet(engine, a))
        std::fprintf(stderr, "hexorbit: frame %lld: no active slider or toggle named '%s'\n", frame, a.object.c_str());
      continue;
    }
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
      case ScriptedAction::Kind::Set: break;
    }
  }
}

}  // namespace hx
