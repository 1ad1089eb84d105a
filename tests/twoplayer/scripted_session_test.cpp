// A two-player session from a script, from the menu back to the menu: once through the built
// binary (HX_BIN) for its store, once in this process through the same App, watched frame by
// frame. Each spin holds one player's own button every frame, so the hero that goes down
// tells whose buttons steered it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "support/scripted_session.hpp"
#include "twoplayer/hero_controller.hpp"
#include "twoplayer/pair_score.hpp"
#include "twoplayer/respawn.hpp"

namespace hx {
namespace {

constexpr std::uint64_t kSeed = 3;
constexpr int kSpin = 240;

struct Plan {
  int open = 5;
  int spin1 = 600;            // player 1 alone: hero 1 down, back 20 s later
  int spinBoth = 2500;        // both: the run ends
  int resume = 2900;          // for crystals
  int spinBothAgain = 3300;   // both down again
  int leave = 3700, frames = 4200;
};

std::string scriptFor(const Plan& p) {
  std::ostringstream s;
  s << p.open << " click TwoPlayersButton\n";
  // A held turn button takes its hero from the pilot until it is let go.
  s << p.spin1 << " press P1 Left\n" << p.spin1 + kSpin << " release P1 Left\n";
  for (int start : {p.spinBoth, p.spinBothAgain})
    s << start << " press P1 Right\n"
      << start << " press P2 Left\n"
      << start + kSpin << " release P1 Right\n"
      << start + kSpin << " release P2 Left\n";
  s << p.resume << " click ResumeButton\n" << p.leave << " click OverMenuButton\n";
  return s.str();
}

// What happened to the pair, frame by frame.
struct Watcher : Component {
  struct Down {
    long long frame;
    int hero;
    double gameTime;
  };
  std::vector<Down> downs;
  std::vector<long long> gameOvers, resumes;
  std::vector<double> revivals;  // game time
  int score = 0;
  bool was[2] = {false, false};
  int lastDead = 0;

  [[nodiscard]] int creationOrder() const noexcept override { return -200; }
  void tick() override {
    Scene& s = engine().activeScene();
    if (s.index() != 2) return;
    const long long frame = engine().time().frameCount();
    if (auto* r = s.findComponent<Record2PlayerManager>()) score = r->record;
    const char* names[2] = {"Hero1", "Hero2"};
    for (int i = 0; i < 2; ++i) {
      const bool down = s.find(names[i])->get<DPlayer_2>()->down();
      if (down && !was[i]) downs.push_back({frame, i + 1, engine().time().gameTime()});
      was[i] = down;
    }
    const int dead = s.findComponent<RespawnPlayer>()->NumberDead;
    if (dead == 2 && lastDead != 2) gameOvers.push_back(frame);
    if (dead == 0 && lastDead == 2) resumes.push_back(frame);
    if (dead == 0 && lastDead == 1) revivals.push_back(engine().time().gameTime());
    lastDead = dead;
  }
};

class TwoPlayerSession : public test::ScriptedSession {
 protected:
  void SetUp() override {
    test::ScriptedSession::SetUp();
    if (IsSkipped()) return;
    writeScript(scriptFor(plan_));
    // Crystals for one resume, and the tutorial done so that leaving ends in "Menu".
    seed({"crystal int 50", "tut int 2"});
  }
  Plan plan_;
};

TEST_F(TwoPlayerSession, MenuToTwoPlayersDownAndBackBothDownResumeBothDownMenu) {
  const test::Output run = playBinary("Menu", kSeed, plan_.frames);
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out.find("no active button"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Menu"), std::string::npos) << "back in the menu: " << run.out;
  auto stored = binaryStored();

  App app(watched("Menu", kSeed, plan_.frames));
  ASSERT_TRUE(app.ok()) << app.error();
  auto* w = &app.engine().persistentScene().create("Watcher").add<Watcher>();
  ASSERT_EQ(app.run(), 0);

  auto within = [](long long frame, int start) { return frame >= start && frame < start + kSpin; };
  ASSERT_GE(w->downs.size(), 5u);
  EXPECT_EQ(w->downs[0].hero, 1) << "player 1's button steered hero 1";
  EXPECT_TRUE(within(w->downs[0].frame, plan_.spin1)) << w->downs[0].frame;
  ASSERT_EQ(w->revivals.size(), 1u);
  EXPECT_NEAR(w->revivals[0] - w->downs[0].gameTime, 20.0, 0.05) << "20 s of game time";
  ASSERT_EQ(w->gameOvers.size(), 2u);
  EXPECT_TRUE(within(w->gameOvers[0], plan_.spinBoth)) << w->gameOvers[0];
  ASSERT_EQ(w->resumes.size(), 1u);
  EXPECT_GE(w->resumes[0], plan_.resume);
  EXPECT_TRUE(within(w->gameOvers[1], plan_.spinBothAgain)) << w->gameOvers[1];
  EXPECT_GT(w->score, 0);
  EXPECT_EQ(app.engine().activeScene().name(), "Menu");
  std::printf("downs %zu, score %d, revived after %.2f s, game over at frames %lld and %lld\n", w->downs.size(),
              w->score, w->revivals[0] - w->downs[0].gameTime, w->gameOvers[0], w->gameOvers[1]);

  // One resume paid; the pair's score is its best; nothing held back for other runs.
  EXPECT_EQ(stored["crystal"], "40");
  EXPECT_EQ(stored["Record2P"], std::to_string(w->score));
  EXPECT_EQ(stored["Record22P"], std::to_string(w->score));
  for (const char* flag : {"ArmorNumber", "LittleNumber", "TimeNumber", "gs"}) EXPECT_EQ(stored[flag], "0") << flag;
  const auto watched = app.prefs().snapshot();
  EXPECT_EQ(std::get<float>(watched.find("Record2P")->second), static_cast<float>(w->score)) << "same run twice";
}

}  // namespace
}  // namespace hx
