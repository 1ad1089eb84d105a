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
#include <limits>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/store/pref_value.hpp"
#include "engine/input/input.hpp"
#include "engine/render/canvas.hpp"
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
  // Closes the descriptor on each way out, the error returns included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the file read even if the path
  // is replaced in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "input script " + file.string() + " is not a regular file";
    return std::nullopt;
  }
  // Turns an oversized file away before any of it is read; the loop below checks again as the text
  // grows.
  if (st.st_size > static_cast<off_t>(kMaxBytes)) {
    error = "input script " + file.string() + " is larger than " + std::to_string(kMaxBytes / 1024) + " KiB";
    return std::nullopt;
  }
  std::string text;
  std::array<char, 16384> buf{};
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    // A signal broke off the read before any data came; nothing is lost by trying again.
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

namespace {

// The rest of a tap or drag line: its points as finite numbers, a drag's frames as a whole
// number, and nothing after.
bool readPoints(std::istringstream& fields, ScriptedAction& a, bool drag) {
  float v[4] = {};
  for (int i = 0; i < (drag ? 4 : 2); ++i)
    if (!(fields >> v[i]) || !std::isfinite(v[i])) return false;
  a.from = {v[0], v[1]};
  a.to = drag ? Vec2{v[2], v[3]} : a.from;
  // N frames after the first: the last one must still be a frame number.
  if (drag && (!(fields >> a.steps) || a.steps < 1 || a.steps > std::numeric_limits<long long>::max() - a.frame - 1))
    return false;
  std::string rest;
  return !(fields >> rest);
}

}  // namespace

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
    const std::string where = "input line " + std::to_string(number) + ": ";
    if (!(fields >> a.frame) || a.frame < 1 || !(fields >> verb)) {
      error = where + "expected '<frame> press|release|click|set <object name>' or '<frame> tap|drag <points>'";
      return std::nullopt;
    }
    if (verb == "press") a.kind = ScriptedAction::Kind::Press;
    else if (verb == "release") a.kind = ScriptedAction::Kind::Release;
    else if (verb == "click") a.kind = ScriptedAction::Kind::Click;
    else if (verb == "set") a.kind = ScriptedAction::Kind::Set;
    else if (verb == "tap") a.kind = ScriptedAction::Kind::Tap;
    else if (verb == "drag") a.kind = ScriptedAction::Kind::Drag;
    else {
      error = where + "unknown action '" + verb + "'";
      return std::nullopt;
    }
    if (a.kind == ScriptedAction::Kind::Tap || a.kind == ScriptedAction::Kind::Drag) {
      const bool drag = a.kind == ScriptedAction::Kind::Drag;
      if (!readPoints(fields, a, drag)) {
        error = where + (drag ? "expected '<frame> drag X1 Y1 X2 Y2 N' with N at least 1"
                              : "expected '<frame> tap X Y'");
        return std::nullopt;
      }
      script.actions.push_back(std::move(a));
      continue;
    }
    std::getline(fields >> std::ws, a.object);
    while (!a.object.empty() && (a.object.back() == ' ' || a.object.back() == '\t')) a.object.pop_back();
    if (a.kind == ScriptedAction::Kind::Set) {
      // The value is the last word; the name before it may hold spaces.
      const auto cut = a.object.find_last_of(" \t");
      std::istringstream number_text(cut == std::string::npos ? std::string() : a.object.substr(cut + 1));
      if (cut == std::string::npos || !(number_text >> a.value) || !std::isfinite(a.value) || !number_text.eof()) {
        error = where + "expected '<frame> set <object name> <value>'";
        return std::nullopt;
      }
      a.object.erase(cut);
      while (!a.object.empty() && (a.object.back() == ' ' || a.object.back() == '\t')) a.object.pop_back();
    }
    if (a.object.empty()) {
      error = where + "missing object name";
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
  // The first object of that name with a slider or toggle takes the value; one of the same name
  // with neither is passed over and the search goes on.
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

// Canvas pixels from the top-left corner, y down, to the engine's canvas (centre, y up).
Vec2 fromPixels(Vec2 p) { return {p.x - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - p.y}; }

// A scripted finger's share of `frame`: down on its first frame, then moves, then up.
void feedPointer(Input& input, const ScriptedAction& a, std::int64_t id, long long frame) {
  const long long last = a.kind == ScriptedAction::Kind::Tap ? a.frame + 1 : a.frame + a.steps;
  if (frame < a.frame || frame > last) return;
  if (frame == a.frame) {
    input.pointerDown(id, fromPixels(a.from));
    return;
  }
  if (a.kind == ScriptedAction::Kind::Drag) {
    const float share = static_cast<float>(frame - a.frame) / static_cast<float>(a.steps);
    input.pointerMove(id, fromPixels(a.from + (a.to - a.from) * share));
  }
  if (frame == last) input.pointerUp(id);
}

}  // namespace

void InputScript::apply(Engine& engine, long long frame) const {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ScriptedAction& a = actions[i];
    if (a.kind == ScriptedAction::Kind::Tap || a.kind == ScriptedAction::Kind::Drag) {
      // Each scripted finger has an id of its own, clear of the mouse's and real fingers'.
      feedPointer(engine.input(), a, std::numeric_limits<std::int64_t>::min() + static_cast<std::int64_t>(i), frame);
      continue;
    }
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
      case ScriptedAction::Kind::Set:
      case ScriptedAction::Kind::Tap:
      case ScriptedAction::Kind::Drag: break;
    }
  }
}

}  // namespace hx
