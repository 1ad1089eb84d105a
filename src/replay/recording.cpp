/*
 * Converts a Recording to a compact byte string and back, and names its mode, day and daily seed.
 * encode() writes the fields through Writer, and decode() reads them through Reader in exactly the
 * same order, since the bytes carry no field names. A change to one side needs the same change in
 * the other. Reader remembers a failure, so decode() can read several fields before checking, and
 * it returns either a full recording or an error with a reason.
 */
#include "replay/recording.hpp"

#include "replay/bits.hpp"
#include <chrono>
#include <cstdio>
#include <cstring>

namespace hx::replay {
namespace {

// Bounds no real recording comes near; anything past them is not ours.
constexpr std::size_t kMaxText = 256;
// decode() checks these counts before looping, so a damaged count is refused early. encode() does
// not check them.
constexpr std::uint64_t kMaxSettings = 64;
constexpr std::uint64_t kMaxButtons = 64;
constexpr std::uint64_t kMaxEvents = 4'000'000;
constexpr std::uint64_t kMaxFrames = 50'000'000;  // nine days at 60 a second

class Writer {
 public:
  void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02.
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    byte(static_cast<std::uint8_t>(v));
  }
  // Folds the sign into the lowest bit so small negative numbers stay short: 0, -1, 1, -2 become
  // 0, 1, 2, 3.
  void signedVarint(std::int64_t v) {
    varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  // Lowest byte first whatever the machine, so a recording reads the same everywhere.
  void fixed(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void text(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Reads what Writer wrote from a view, so the bytes must outlive it. After a failure ok() stays
// false.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  [[nodiscard]] bool ok() const noexcept { return ok_; }
  [[nodiscard]] bool atEnd() const noexcept { return at_ == in_.size(); }
  std::uint8_t byte() {
    if (at_ >= in_.size()) return fail(), 0;
    return static_cast<std::uint8_t>(in_[at_++]);
  }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    // Ten bytes are enough for 64 bits; if the tenth still says more follow, the read fails.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = byte();
      if (!ok_) return 0;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return v;
    }
    return fail(), 0;
  }
  std::int64_t signedVarint() {
    const std::uint64_t v = varint();
    // Undoes the folding: 3 gives 1 with the low bit set, and flipping all bits of 1 gives -2.
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  std::uint64_t fixed(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(byte()) << (8 * i);
    return v;
  }
  std::string text() {
    const std::uint64_t n = varint();
    // The length is compared with what is left, not added to the position, so a huge length cannot
    // wrap past the check.
    if (!ok_ || n > kMaxText || n > in_.size() - at_) return fail(), std::string{};
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }
  void fail() noexcept { ok_ = false; }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

enum Flag : std::uint8_t { kDaily = 1 };
// These numbers are stored in recordings, so giving one a new meaning would misread older ones.
enum Kind : std::uint8_t { kInt = 0, kFloat = 1, kText = 2 };
// Must stay above the highest ButtonAction value, or an action would run into the next button's
// codes.
constexpr std::uint32_t kActions = 3;

DecodeError unreadable(std::string why) { return {DecodeError::Kind::Unreadable, std::move(why)}; }

}  // namespace

std::string encode(const Recording& r) {
  Writer w;
  w.varint(r.version);
  w.text(r.scene);
  w.byte(r.daily ? kDaily : 0);
  if (r.daily) w.signedVarint(r.day);
  if (r.daily) w.fixed(r.seed, 8);
  for (std::uint64_t word : r.random) w.fixed(word, 8);
  w.signedVarint(r.startMicros);
  // Times and floats travel as their raw bits, so the replay starts from the exact same values
  // with no rounding.
  w.fixed(bitsAs<std::uint64_t>(r.time.gameTime), 8);
  w.fixed(bitsAs<std::uint64_t>(r.time.accumulator), 8);
  w.fixed(bitsAs<std::uint32_t>(r.time.timeScale), 4);
  w.varint(r.settings.size());
  for (const auto& [key, value] : r.settings) {
    w.text(key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      w.byte(kInt);
      w.signedVarint(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      w.byte(kFloat);
      w.fixed(bitsAs<std::uint32_t>(*f), 4);
    } else {
      w.byte(kText);
      w.text(std::get<std::string>(value));
    }
  }
  w.varint(r.buttons.size());
  for (const auto& b : r.buttons) w.text(b);
  // Each event is one number: frames since the last event, then which button did what.
  const std::uint64_t codes = static_cast<std::uint64_t>(r.buttons.size()) * kActions * 2;
  w.varint(r.events.size());
  std::uint32_t last = 0;
  for (const RecordedEvent& e : r.events) {
    // With two buttons there are 12 codes. Button 1, action value 2, late, gives (1 * 3 + 2) * 2 +
    // 1 = 11; five frames after the last event the number written is 5 * 12 + 11 = 71.
    const std::uint64_t code =
        (static_cast<std::uint64_t>(e.button) * kActions + static_cast<std::uint64_t>(e.action)) * 2 + (e.late ? 1 : 0);
    // Events must be in frame order, because the unsigned difference would wrap on a step back.
    w.varint(static_cast<std::uint64_t>(e.frame - last) * codes + code);
    last = e.frame;
  }
  w.varint(r.frames);
  w.signedVarint(r.claimed.score);
  w.byte(r.claimed.ended ? 1 : 0);
  w.fixed(r.claimed.digest, 4);
  return w.take();
}

std::variant<Recording, DecodeError> decode(std::string_view bytes) {
  Reader in(bytes);
  Recording r;
  const std::uint64_t version = in.varint();
  // Empty input fails the first read and ends here too.
  if (!in.ok() || version == 0) return unreadable("not a recording");
  if (version > kRecordingVersion)
    return DecodeError{DecodeError::Kind::Newer,
                       "made by a newer version of the game (recording version " + std::to_string(version) +
                           "; this one plays up to " + std::to_string(kRecordingVersion) + ")"};
  r.version = static_cast<std::uint32_t>(version);
  r.scene = in.text();
  const std::uint8_t flags = in.byte();
  r.daily = (flags & kDaily) != 0;
  if (r.daily) r.day = static_cast<std::int32_t>(in.signedVarint());
  if (r.daily) r.seed = in.fixed(8);
  for (std::uint64_t& word : r.random) word = in.fixed(8);
  r.startMicros = in.signedVarint();
  r.time.gameTime = bitsAs<double>(in.fixed(8));
  r.time.accumulator = bitsAs<double>(in.fixed(8));
  r.time.timeScale = bitsAs<float>(static_cast<std::uint32_t>(in.fixed(4)));
  const std::uint64_t settings = in.varint();
  if (!in.ok() || settings > kMaxSettings) return unreadable("too many settings");
  for (std::uint64_t i = 0; i < settings && in.ok(); ++i) {
    std::string key = in.text();
    const std::uint8_t kind = in.byte();
    if (kind == kInt) r.settings.emplace_back(std::move(key), static_cast<std::int32_t>(in.signedVarint()));
    else if (kind == kFloat) r.settings.emplace_back(std::move(key), bitsAs<float>(static_cast<std::uint32_t>(in.fixed(4))));
    else if (kind == kText) r.settings.emplace_back(std::move(key), in.text());
    else return unreadable("a setting of unknown kind");
  }
  const std::uint64_t buttons = in.varint();
  if (!in.ok() || buttons > kMaxButtons) return unreadable("too many buttons");
  for (std::uint64_t i = 0; i < buttons && in.ok(); ++i) r.buttons.push_back(in.text());
  const std::uint64_t events = in.varint();
  if (!in.ok() || events > kMaxEvents) return unreadable("too many events");
  // With no buttons the code count is 0, and the division below would be by zero.
  if (events > 0 && buttons == 0) return unreadable("events without buttons");
  const std::uint64_t codes = buttons * kActions * 2;
  std::uint64_t frame = 0;
  // An event takes at least one byte, so the input's size caps the memory reserved however large
  // the stated count is.
  r.events.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(events, bytes.size())));
  for (std::uint64_t i = 0; i < events && in.ok(); ++i) {
    const std::uint64_t v = in.varint();
    frame += v / codes;
    // Checked at each event, so the sum cannot wrap and still fits 32 bits when it is stored.
    if (frame > kMaxFrames) return unreadable("an event past the end");
    // Takes 71 apart again: 71 / 12 is 5 frames, and the rest, 11, is late with 11 / 2 = 5, which
    // is button 1 and action 2.
    const std::uint64_t code = v % codes;
    r.events.push_back({static_cast<std::uint32_t>(frame), static_cast<std::uint16_t>(code / 2 / kActions),
                        static_cast<ButtonAction>(code / 2 % kActions), (code & 1) != 0});
  }
  const std::uint64_t frames = in.varint();
  r.claimed.score = static_cast<std::int32_t>(in.signedVarint());
  r.claimed.ended = in.byte() != 0;
  r.claimed.digest = static_cast<std::uint32_t>(in.fixed(4));
  // The loops stop quietly on a failed read, so this check must come before the values are
  // trusted.
  if (!in.ok()) return unreadable("cut short");
  if (!in.atEnd()) return unreadable("trailing bytes");
  // After the loop the running frame is that of the last event, the highest one, so one comparison
  // covers them all.
  if (frames > kMaxFrames || frame > frames) return unreadable("events past the last frame");
  if (r.scene.empty()) return unreadable("no scene");
  r.frames = static_cast<std::uint32_t>(frames);
  return r;
}

std::string modeName(const Recording& r) {
  if (r.daily) return "daily:" + dayText(r.day);
  const std::string& s = r.scene;
  auto numbered = [&s](std::string_view prefix, std::string_view name) -> std::optional<std::string> {
    // A bare prefix does not count as numbered: "Level 12" gives "level:12", while "Bonus" alone
    // falls through and is returned as it is.
    if (s.size() <= prefix.size() || s.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return std::string(name) + ":" + s.substr(prefix.size());
  };
  if (s == "Survival") return "survival";
  if (s == "TwoPlayers") return "two-players";
  if (auto m = numbered("Bonus", "bonus")) return *m;
  if (auto m = numbered("Level ", "level")) return *m;
  if (auto m = numbered("Dungeon ", "dungeon")) return *m;
  return s;
}

// The result must stay the same bit for bit, because verify() derives it again and refuses a daily
// run whose stored seed differs. The unsigned arithmetic may wrap, which is well defined.
std::uint64_t dailySeed(std::int32_t day) noexcept {
  // splitmix64 of the day: neighbouring days share nothing.
  std::uint64_t z = static_cast<std::uint64_t>(static_cast<std::int64_t>(day)) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Days count from 1970-01-01, so 0 gives that date and 31 gives "1970-02-01".
std::string dayText(std::int32_t day) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{day}}};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

}  // namespace hx::replay
