// Every kind of run, recorded as it is played and played back headless: the same score, the
// same frame of its end and the same final state; one changed press and the check fails.
#include <gtest/gtest.h>

#include <string>

#include "replay/playback.hpp"
#include "replay/replay_rig.hpp"
#include "replay/share_code.hpp"

namespace hx::test {
namespace {

struct RunCase {
  const char* scene;
  std::uint64_t seed;
};

void livedIn(Prefs& p) {
  // Settings and levels away from their defaults, so a recording that missed one shows it.
  p.setFloat("msl", 210.0f);
  p.setFloat("msr", 150.0f);
  p.setInt("nrhero", 3);
  p.setInt("litl", 2);
  p.setInt("def", 2);
  p.setInt("tim", 1);
  p.setInt("litlhero", 1);
  p.setInt("MaxArmor", 2);
  p.setInt("MaxTimeLittle", 6);
  p.setInt("MaxTime", 3);
  p.setInt("crystal", 500);
}

class ReplayRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ReplayRun, PlaysBackToTheSameEnd) {
  const RunCase c = GetParam();
  RecordingRig rig(c.seed);
  livedIn(rig.t.prefs);
  // The pilot steers; the player pauses, resumes and spends charges; then the pilot lets go
  // and the run ends on its own (a resume for crystals brings a lost survival run back once).
  rig.presses(
      "90 click SkillArmor\n"
      "200 click PauseButton\n"
      "230 click ContinueButton\n"  // survival and two players
      "230 click ResumeButton\n"    // stages
      "400 click SkillShrink\n"
      "650 click SkillTime\n");
  rig.pilot(true);
  rig.open(c.scene);
  rig.frames(900);
  rig.pilot(false);
  bool resumed = false;
  for (int waited = 0; waited < 3000 && rig.recorder->recording(); waited += 30) {
    rig.frames(30);
    GameObject* over = rig.t->activeScene().find("GameOverPanel");
    if (!resumed && std::string(c.scene) == "Survival" && over && over->activeInHierarchy()) {
      rig.presses(std::to_string(rig.frame + 1) + " click ResumeButton\n");
      resumed = true;
    }
  }
  // A won bonus level leaves by itself; the others are left for the menu.
  const replay::Recording rec = rig.recorder->recording() ? rig.leave() : rig.kept.back();
  EXPECT_TRUE(rec.claimed.ended);
  EXPECT_GT(rec.events.size(), 4u);

  const replay::Verdict v = replay::verify(rec, registerScenes);
  EXPECT_EQ(v.kind, replay::Verdict::Kind::Ok) << v.line;
  EXPECT_EQ(v.outcome.score, rec.claimed.score);
  EXPECT_EQ(v.outcome.ended, rec.claimed.ended);
  EXPECT_EQ(v.outcome.digest, rec.claimed.digest);

  // Through a share code and back, the same.
  auto back = replay::fromCode(replay::shareCode(rec));
  ASSERT_TRUE(std::holds_alternative<replay::Recording>(back));
  EXPECT_EQ(replay::verify(std::get<replay::Recording>(back), registerScenes).kind, replay::Verdict::Kind::Ok);

  // One turn press moved by a few frames: the run no longer plays out as recorded.
  replay::Recording changed = rec;
  auto turnPress = [&changed](const replay::RecordedEvent& e) {
    const std::string& name = changed.buttons[e.button];
    return e.action == ButtonAction::Press && e.frame >= 300 &&
           (name.find("Left") != std::string::npos || name.find("Right") != std::string::npos);
  };
  std::size_t pick = 0;
  while (pick < changed.events.size() && !turnPress(changed.events[pick])) ++pick;
  ASSERT_LT(pick, changed.events.size());
  changed.events[pick].frame = std::max<std::uint32_t>(1, changed.events[pick].frame - 7);
  std::stable_sort(changed.events.begin(), changed.events.end(),
                   [](const auto& a, const auto& b) { return a.frame < b.frame; });
  const replay::Verdict bad = replay::verify(changed, registerScenes);
  EXPECT_NE(bad.kind, replay::Verdict::Kind::Ok) << bad.line;
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplayRun,
                         ::testing::Values(RunCase{"Survival", 3}, RunCase{"Survival", 8}, RunCase{"Level 3", 3},
                                           RunCase{"Level 7", 5}, RunCase{"Dungeon 2", 3}, RunCase{"Dungeon 5", 6},
                                           RunCase{"Bonus3", 3}, RunCase{"Bonus6", 4}, RunCase{"TwoPlayers", 3},
                                           RunCase{"TwoPlayers", 9}),
                         [](const auto& param) {
                           std::string name = std::string(param.param.scene) + "_" + std::to_string(param.param.seed);
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace hx::test
