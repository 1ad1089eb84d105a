// `hexorbit replay ...` on a run the built game recorded: what verify says of the code as it
// was made and of codes changed on the way, list and export, and that watching touches no key.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "app/app.hpp"
#include "replay/share_code.hpp"
#include "support/binary_test.hpp"
#include "support/scripted_session.hpp"

namespace hx::test {
namespace {

class ReplayCli : public BinaryTest {
 protected:
  void SetUp() override {
    BinaryTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    // A survival run steered by hand until the hero meets a wall.
    std::ofstream(dir_ / "input.txt") << "60 press LeftButton\n100 release LeftButton\n"
                                         "130 press RightButton\n200 release RightButton\n";
    const Output run = shell(bin_ + " --headless --frames 900 --seed 5 --scene Survival --store " + store() +
                             " --input " + (dir_ / "input.txt").string());
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // code_.
    ASSERT_EQ(run.code, 0) << run.out;
    const Output code = shell(replay("export 1"));
    ASSERT_EQ(code.code, 0) << code.out;
    // Keeps the first line only; without a line break find gives npos and the whole output is
    // taken.
    code_ = code.out.substr(0, code.out.find('\n'));
  }
  [[nodiscard]] std::string replay(const std::string& words) const {
    return bin_ + " replay " + words + " --store " + store();
  }
  // Passes no store, so the verdict has to come from the code alone. The quotes keep it one word
  // for the shell.
  [[nodiscard]] Output verify(const std::string& code) const { return shell(bin_ + " replay verify '" + code + "'"); }
  [[nodiscard]] replay::Recording recording() const { return std::get<replay::Recording>(replay::fromCode(code_)); }

  std::string code_;
};

TEST_F(ReplayCli, ListsTheRunAndExportsItsCode) {
  const Output list = shell(replay("list"));
  ASSERT_EQ(list.code, 0) << list.out;
  // regex_match must cover the whole output, so this also proves that exactly one run, numbered 1,
  // was kept.
  EXPECT_TRUE(std::regex_match(list.out, std::regex(R"(1 survival \d+ \d+ \d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\n)")))
      << list.out;
  EXPECT_TRUE(code_.starts_with("HXR-")) << code_;
  // A number with no run behind it exits with 1, a word that is no number with 2.
  EXPECT_EQ(shell(replay("export 2")).code, 1);
  EXPECT_EQ(shell(replay("export x")).code, 2);
}

TEST_F(ReplayCli, VerifySaysWhatIsWrongWithACode) {
  const replay::Recording made = recording();
  ASSERT_TRUE(made.claimed.ended);
  // front() below needs at least one event.
  ASSERT_FALSE(made.events.empty());

  replay::Recording higher = made;
  // The changed recordings are encoded afresh by shareCode, so they get past the checksum and are
  // refused for what they claim or replay to.
  higher.claimed.score += 3;
  replay::Recording moved = made;
  // The script's first press and release are 40 frames apart, so a shift of 9 leaves the events in
  // order.
  moved.events.front().frame += 9;
  replay::Recording newer = made;
  newer.version = replay::kRecordingVersion + 1;
  std::string payload;
  // Skips the four characters of the HXR- prefix to reach the bytes behind the text.
  ASSERT_TRUE(replay::fromBase64url(code_.substr(4), payload));
  // Flips one bit in the middle byte. Encoding the result again keeps the text valid base64url,
  // which leaves the checksum to notice.
  payload[payload.size() / 2] = static_cast<char>(payload[payload.size() / 2] ^ 0x10);
  const std::string flipped = "HXR-" + replay::base64url(payload);

  struct Case {
    const char* what;
    std::string code;
    int exit;
    const char* says;
  };
  const Case cases[] = {
      {"as made", code_, 0, "survival seed "},
      {"score changed", replay::shareCode(higher), 1, "claimed score"},
      {"input changed", replay::shareCode(moved), 1, "recorded input does not make the recorded run"},
      {"a flipped byte", flipped, 1, "checksum does not match"},
      {"a future version", replay::shareCode(newer), 1, "newer version of the game"},
      {"not a code", "hello", 1, "not a replay code"},
  };
  for (const Case& c : cases) {
    const Output o = verify(c.code);
    EXPECT_EQ(o.code, c.exit) << c.what << ": " << o.out;
    EXPECT_NE(o.out.find(c.says), std::string::npos) << c.what << ": " << o.out;
  }
  const Output ok = verify(code_);
  EXPECT_NE(ok.out.find(" score " + std::to_string(made.claimed.score) + " frames " + std::to_string(made.frames)),
            std::string::npos)
      << ok.out;

  // A file holding the code is read as the code.
  std::ofstream(dir_ / "run.txt") << code_ << "\n";
  // The argument here is a path instead of the code, and the line break after the code in the file
  // must not matter.
  EXPECT_EQ(shell(bin_ + " replay verify " + (dir_ / "run.txt").string()).code, 0);
}

TEST_F(ReplayCli, WatchingARunChangesNoKeyAndKeepsNoRecording) {
  // Both outputs are taken before the replay and compared as whole text afterwards, so an added,
  // changed or removed entry shows.
  const Output before = shell(prefs("dump"));
  const Output listed = shell(replay("list"));
  {
    // The App lives in its own block: it is destroyed before the store is read again, so anything
    // written on closing would be caught too.
    AppOptions o;
    o.headless = true;
    o.store = store();
    o.replayCode = code_;
    App app(std::move(o));
    ASSERT_TRUE(app.ok()) << app.error();
    EXPECT_EQ(app.run(), 0);
    // Shows that the recorded scene was really opened; otherwise an unchanged store would prove
    // nothing.
    EXPECT_EQ(app.engine().activeScene().name(), "Survival");
  }
  EXPECT_EQ(shell(prefs("dump")).out, before.out);
  EXPECT_EQ(shell(replay("list")).out, listed.out);
}

}  // namespace
}  // namespace hx::test
