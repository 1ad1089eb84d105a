// The recording's bytes and its share code: everything comes back, and nothing that is not a
// whole recording of ours is taken for one.
#include <gtest/gtest.h>

#include "replay/share_code.hpp"

namespace hx::replay {
namespace {

// A level run whose values sit at awkward edges, so a field that is narrowed, loses its sign or is
// left out does not come back equal.
Recording sample() {
  Recording r;
  r.scene = "Level 12";
  // All 64 bits set, then only the top bit: a signed or shorter step in the coding would change
  // them.
  r.random = {1, 0xFFFFFFFFFFFFFFFFull, 3, 0x8000000000000000ull};
  r.startMicros = -5;
  r.time = {1234.5678, 0.0133, 1.25f};
  // One setting of each kind, a float, a negative integer and a string, since the kind has to come
  // back along with the value.
  r.settings = {{"msl", 210.5f}, {"litl", -3}, {"lang", std::string("ru")}};
  r.buttons = {"LeftButton", "RightButton", "ResumeButton#1"};
  // Three events share frame 1, so their order within a frame must survive. The step from frame
  // 900 to 70000 is 69100, more than 16 bits hold.
  r.events = {{1, 0, ButtonAction::Press, false},  {1, 1, ButtonAction::Release, true},
              {1, 2, ButtonAction::Click, false},  {900, 0, ButtonAction::Release, false},
              {70000, 1, ButtonAction::Press, true}};
  r.frames = 70001;
  r.claimed = {-2, true, 0xDEADBEEF};
  return r;
}

// Compares field by field, so a failure names the field. Floating-point values must match exactly,
// with no tolerance.
void expectSame(const Recording& a, const Recording& b) {
  EXPECT_EQ(a.version, b.version);
  EXPECT_EQ(a.scene, b.scene);
  EXPECT_EQ(a.daily, b.daily);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.random, b.random);
  EXPECT_EQ(a.startMicros, b.startMicros);
  EXPECT_EQ(a.time.gameTime, b.time.gameTime);
  EXPECT_EQ(a.time.accumulator, b.time.accumulator);
  EXPECT_EQ(a.time.timeScale, b.time.timeScale);
  EXPECT_EQ(a.settings, b.settings);
  EXPECT_EQ(a.buttons, b.buttons);
  EXPECT_EQ(a.events, b.events);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.claimed, b.claimed);
}

TEST(RecordingCodec, EveryFieldComesBackThroughBytesAndCode) {
  Recording daily = sample();
  daily.scene = "Survival";
  daily.daily = true;
  daily.day = 20820;
  daily.seed = dailySeed(daily.day);
  for (const Recording& r : {sample(), daily}) {
    // The message's std::get would throw on a good result, but gtest evaluates it only when the
    // assertion fails.
    auto bytes = decode(encode(r));
    ASSERT_TRUE(std::holds_alternative<Recording>(bytes)) << std::get<DecodeError>(bytes).message;
    expectSame(std::get<Recording>(bytes), r);
    auto code = fromCode(shareCode(r));
    ASSERT_TRUE(std::holds_alternative<Recording>(code)) << std::get<DecodeError>(code).message;
    expectSame(std::get<Recording>(code), r);
  }
  // Days count from 1970-01-01: 20819 is the first of January 2027, so 20820 is the second.
  EXPECT_EQ(modeName(daily), "daily:2027-01-02");
  EXPECT_EQ(modeName(sample()), "level:12");
}

TEST(RecordingCodec, AnythingShortOfAWholeRecordingIsRefused) {
  const std::string bytes = encode(sample());
  // Starts at the empty string and stops one byte short of the whole, which is the only length
  // that may decode.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_TRUE(std::holds_alternative<DecodeError>(decode(bytes.substr(0, n)))) << "cut at " << n;
  EXPECT_TRUE(std::holds_alternative<DecodeError>(decode(bytes + '\0')));
  // Each byte flipped in turn: refused or read, never a crash, never a read past the end.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A fresh copy each time, so exactly one byte differs. The result is dropped because a changed
    // value may still decode.
    std::string bad = bytes;
    bad[i] = static_cast<char>(bad[i] ^ 0x5A);
    (void)decode(bad);
  }
}

TEST(RecordingCodec, CodesSayWhyTheyAreRefused) {
  const std::string code = shareCode(sample());
  Recording newer = sample();
  newer.version = kRecordingVersion + 1;
  struct Case {
    std::string code;
    DecodeError::Kind kind;
  };
  // Text that is not in the form of a code is Unreadable; a well-formed one whose content was cut
  // or altered is Damaged. The swap at character 20 picks B for an A and A for anything else, so
  // it always changes the code.
  const Case cases[] = {
      {"", DecodeError::Kind::Unreadable},
      {"HXR-", DecodeError::Kind::Unreadable},
      {"hxr-" + code.substr(4), DecodeError::Kind::Unreadable},
      {code + "!", DecodeError::Kind::Unreadable},
      {code.substr(0, code.size() - 3), DecodeError::Kind::Damaged},
      {code.substr(0, 20) + (code[20] == 'A' ? 'B' : 'A') + code.substr(21), DecodeError::Kind::Damaged},
      {shareCode(newer), DecodeError::Kind::Newer},
  };
  for (const Case& c : cases) {
    auto got = fromCode(c.code);
    ASSERT_TRUE(std::holds_alternative<DecodeError>(got)) << c.code;
    EXPECT_EQ(std::get<DecodeError>(got).kind, c.kind) << c.code << ": " << std::get<DecodeError>(got).message;
  }
  // Spaces and a line break around a pasted code do not matter.
  EXPECT_TRUE(std::holds_alternative<Recording>(fromCode("  " + code + "\r\n")));
}

TEST(RecordingCodec, Base64urlRoundTripsEveryLength) {
  std::string bytes;
  // One byte is added per pass, so n is also the length: 0 to 7 meets each remainder of division
  // by three, and so each form of the ending.
  for (int n = 0; n < 8; ++n) {
    std::string back;
    const std::string text = base64url(bytes);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
    ASSERT_TRUE(fromBase64url(text, back)) << n;
    EXPECT_EQ(back, bytes);
    bytes.push_back(static_cast<char>(0xF0 + n));
  }
  std::string out;
  // One character carries six bits, too few for a byte. Two carry twelve, leaving four spare, and
  // B sets the lowest of them.
  EXPECT_FALSE(fromBase64url("A", out));
  EXPECT_FALSE(fromBase64url("AB", out)) << "unused bits set: two texts for one code";
}

}  // namespace
}  // namespace hx::replay
