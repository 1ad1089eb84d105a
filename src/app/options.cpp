/*
 * Turns the command line into an AppOptions, or into a UsageError with the message to show.
 * parseOptions walks the arguments once, checking each value as it is read, and tests how the
 * options fit together only after the last one. Numbers go through std::from_chars, which knows no
 * locale and skips no spaces, and must use up their whole text.
 */
#include "app/options.hpp"

#include <charconv>

namespace hx {
namespace {

// Digits only: from_chars would take a minus sign, and "-1" is no hour.
bool parseDigits(const std::string& s, int& out) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  // The callers pass two or four digits, so the number always fits an int.
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && ptr == s.data() + s.size();
}

// The whole text has to be the number: "12x" stops at the x and is refused, as are an empty text
// and a value too large for T. With an unsigned T a minus sign is refused too. After a false the
// content of `out` means nothing, since "12x" has already stored 12.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  const auto* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

// Goes to stderr after an error message and to stdout for --help. It is plain text that nothing
// ties to the branches of parseOptions, so an option added or changed there has to be edited here
// as well.
const char* usageText() {
  return "usage: hexorbit [options]\n"
         "       hexorbit prefs dump|get KEY|set KEY int|float|text VALUE|delete KEY [--store PATH]\n"
         "       hexorbit notifications [--store PATH]   the scheduled reminders, one a line\n"
         "       hexorbit icon SIZE FILE.png [--maskable]  the program's icon, SIZE pixels square\n"
         "       hexorbit replay verify|play CODE|FILE   check a recorded run's score, or watch it\n"
         "       hexorbit replay list|export ID [--store PATH]   the kept recordings; one's share code\n"
         "options:\n"
         "  --headless             run without a window, at a fixed 1/60 s frame (needs --frames)\n"
         "  --frames N             frames to run (in a window too: then at a fixed 1/60 s step)\n"
         "  --seed S               seed of the random source\n"
         "  --store PATH           preferences file (default: the user's data folder)\n"
         "  --clock ISO            start the clock there, e.g. 2026-12-23T10:00:00Z; it advances with the frames\n"
         "  --scene INDEX|NAME     open this scene first\n"
         "  --input FILE           scripted input: lines of '<frame> press|release|click <object name>',\n"
         "                         '<frame> set <object name> <value>', '<frame> tap X Y' and\n"
         "                         '<frame> drag X1 Y1 X2 Y2 N' (canvas pixels from the top-left, over N frames)\n"
         "  --screenshot F.png@N   save frame N as a PNG (may repeat)\n"
         "  --list                 headless: at the last frame, print the scene and its buttons\n"
         "  --texts                headless: at the last frame, print the texts on screen, one a line\n"
         "  --layout               headless: at the last frame, print 'NAME X Y W H' of each usable button\n"
         "  --autoplay             let a simple pilot steer the hero\n"
         "  --stats                at exit print frame times and memory as key=value lines\n"
         "  --window WxH           window size in pixels\n";
}

// Checks the length and the separators first, so that the fields can then be cut out at fixed
// positions. A space may stand in place of the T, but the closing Z is required: only UTC is
// taken.
std::optional<SysTime> parseIsoInstant(const std::string& t) {
  using namespace std::chrono;
  // YYYY-MM-DDTHH:MM:SSZ
  if (t.size() != 20 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':' ||
      t[16] != ':' || t[19] != 'Z')
    return std::nullopt;
  // Single digits need their leading zero, as the fields have a fixed width.
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!parseDigits(t.substr(0, 4), y) || !parseDigits(t.substr(5, 2), mo) || !parseDigits(t.substr(8, 2), d) ||
      !parseDigits(t.substr(11, 2), h) || !parseDigits(t.substr(14, 2), mi) || !parseDigits(t.substr(17, 2), s))
    return std::nullopt;
  // Year 0 has no place in the stored instants (tick counts start at year 1).
  if (y < 1) return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows the length of each month, so 2026-02-30 fails here, as does month 13. The hour,
  // minute and second need only an upper bound because parseDigits lets no sign through. A leap
  // second, written as 60, is refused.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return SysTime{sys_days{ymd} + hours{h} + minutes{mi} + seconds{s}};
}

// Stops at the first bad argument. An option given twice keeps its later value, except
// --screenshot, which adds to a list.
std::variant<AppOptions, UsageError> parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves `i` past it, so the loop doesn't
    // read it again as an option. In "--seed --list" the text "--list" becomes the seed's value
    // and is refused as a number. Nothing is returned when the option is the last argument.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      (void)what;
      return args[++i];
    };
    // `a` still refers to the option after value() has moved `i`, so the message names the right
    // one.
    auto missing = [&a] { return UsageError{a + " needs a value"}; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto v = value("N");
      if (!v) return missing();
      // Zero is refused because frames == 0 stands for "not given" in the checks at the end.
      if (!parseNumber(*v, o.frames) || o.frames <= 0) return UsageError{"--frames needs a positive whole number, not '" + *v + "'"};
    } else if (a == "--seed") {
      auto v = value("S");
      if (!v) return missing();
      // Unsigned, so "-1" is an error and doesn't wrap round to a huge seed.
      std::uint64_t seed = 0;
      if (!parseNumber(*v, seed)) return UsageError{"--seed needs a whole number, not '" + *v + "'"};
      o.seed = seed;
    } else if (a == "--store") {
      auto v = value("PATH");
      if (!v || v->empty()) return missing();
      o.store = *v;
    } else if (a == "--clock") {
      auto v = value("ISO");
      if (!v) return missing();
      o.clock = parseIsoInstant(*v);
      if (!o.clock) return UsageError{"--clock needs an instant like 2026-12-23T10:00:00Z, not '" + *v + "'"};
    } else if (a == "--scene") {
      auto v = value("SCENE");
      if (!v || v->empty()) return missing();
      o.scene = *v;
    } else if (a == "--input") {
      auto v = value("FILE");
      if (!v || v->empty()) return missing();
      o.input = *v;
    } else if (a == "--screenshot") {
      auto v = value("FILE@FRAME");
      if (!v) return missing();
      const auto at = v->rfind('@');
      Screenshot shot;
      if (at == std::string::npos || at == 0 || !parseNumber(v->substr(at + 1), shot.frame) || shot.frame <= 0)
        return UsageError{"--screenshot needs FILE.png@FRAME with a positive frame, not '" + *v + "'"};
      shot.file = v->substr(0, at);
      o.screenshots.push_back(shot);
    } else if (a == "--list") {
      o.list = true;
    } else if (a == "--texts") {
      o.texts = true;
    } else if (a == "--layout") {
      o.layout = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--window") {
      auto v = value("WxH");
      if (!v) return missing();
      // The first x splits the value: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails
      // because "1920x2" is not wholly a number. Each side may be 1 to 16384.
      const auto x = v->find('x');
      if (x == std::string::npos || !parseNumber(v->substr(0, x), o.windowWidth) ||
          !parseNumber(v->substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0 ||
          o.windowWidth > 16384 || o.windowHeight > 16384)
        return UsageError{"--window needs WIDTHxHEIGHT such as 1080x1920, not '" + *v + "'"};
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      return UsageError{"unknown argument '" + a + "'"};
    }
  }
  // These checks wait for the end of the loop, so the order of the options doesn't matter:
  // --frames may come after --headless.
  if (o.headless && o.frames <= 0) return UsageError{"--headless needs --frames N"};
  if (!o.headless && (o.list || o.texts || o.layout)) return UsageError{"--list, --texts and --layout work with --headless"};
  // A headless run without frames was already turned away above, so this concerns only a window.
  if (!o.headless && !o.screenshots.empty() && o.frames <= 0) return UsageError{"--screenshot needs --frames N"};
  return o;
}

}  // namespace hx
