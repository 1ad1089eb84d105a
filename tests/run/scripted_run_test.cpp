// A whole survival run from a script, twice: once through the built binary (HX_BIN) and once
// in this process through the same App, watched frame by frame. The two must end with the
// same store, so what the watcher saw is what the binary did.
#include <gtest/gtest.h>

#include "support/scripted_session.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "run/hero_controller.hpp"
#include "run/run_coins.hpp"
#include "run/survival_score.hpp"

namespace hx {
namespace {

constexpr std::uint64_t kSeed = 8;
constexpr int kSpinFrames = 240;

// What the player does. The pilot steers the rest of the time; while the player holds the left
// button the pilot's turns cannot win against it, and the hero goes into a wall.
struct Plan {
  int armour = 240, pause = 420, resumePause = 540, shrink = 900, slowTime = 1500;
  int firstSpin = 5000, buyResume = 5600, secondSpin = 6400, leave = 7000, frames = 7100;
};

std::string scriptFor(const Plan& p) {
  std::ostringstream s;
  s << "# scripted survival run\n"
    << p.armour << " click SkillArmor\n"
    << p.pause << " click PauseButton\n"
    << p.resumePause << " click ContinueButton\n"
    << p.shrink << " click SkillShrink\n"
    << p.slowTime << " click SkillTime\n";
  s << p.firstSpin << " press LeftButton\n" << p.firstSpin + kSpinFrames << " release LeftButton\n";
  s << p.buyResume << " click ResumeButton\n";
  s << p.secondSpin << " press LeftButton\n" << p.secondSpin + kSpinFrames << " release LeftButton\n";
  s << p.leave << " click OverMenuButton\n";
  return s.str();
}

// Watches the run from the kept scene: pickups that vanish while their ring is still there
// were collected; the controller going quiet is a lost run.
struct Watcher : Component {
  std::map<std::string, int> collected;
  int coinWorth = 0;
  float score = 0.0f;
  int scoreAtFirstLoss = -1;
  std::vector<long long> lossFrames;
  int pausedFrames = 0;
  int losses = 0;
  int resumes = 0;
  bool wasLive = true;
  float bestScore = 0.0f;
  std::map<ObjectId, std::pair<ObjectRef, ObjectRef>> pickups;
  std::map<ObjectId, std::string> kinds;

  [[nodiscard]] int creationOrder() const noexcept override { return -200; }
  void tick() override {
    Scene& s = engine().activeScene();
    for (auto it = pickups.begin(); it != pickups.end();) {
      if (!it->second.first) {
        if (it->second.second) {
          const std::string& kind = kinds[it->first];
          ++collected[kind.starts_with("Money") ? "coin" : kind];
          if (kind.starts_with("Money")) coinWorth += kind == "Money" ? 1 : kind.back() - '0';
        }
        it = pickups.erase(it);
      } else {
        ++it;
      }
    }
    if (s.index() != 1) return;
    for (const auto& o : s.objects()) {
      const std::string& tag = o->tag();
      const bool pickup = tag == "Armor" || tag == "Little" || tag == "time" || tag.starts_with("Money");
      if (!pickup || o->destroyed() || !o->activeInHierarchy() || pickups.contains(o->id())) continue;
      GameObject* ring = o.get();
      while (ring->parent()) ring = ring->parent();
      pickups.emplace(o->id(), std::make_pair(ObjectRef(o.get()), ObjectRef(ring)));
      kinds[o->id()] = tag;
    }
    if (const GameObject* panel = s.find("PausePanel"); panel && panel->activeSelf() && engine().time().timeScale() == 0.0f)
      ++pausedFrames;
    if (auto* r = s.findComponent<RecordPlayer>()) score = r->record;
    if (auto* hero = s.findComponent<DPlayer>()) {
      const bool live = hero->live() && !s.find("DeathEffect")->activeSelf();
      if (wasLive && !live) {
        if (++losses == 1) scoreAtFirstLoss = static_cast<int>(score);
        lossFrames.push_back(engine().time().frameCount());
      }
      if (!wasLive && live) ++resumes;
      wasLive = live;
    }
  }
};

class ScriptedRun : public test::ScriptedSession {
 protected:
  void SetUp() override {
    test::ScriptedSession::SetUp();
    if (IsSkipped()) return;
    writeScript(scriptFor(plan_));
    // The keys a first launch through the menu would hold, plus crystals and one charge of each.
    seed({"MaxTime int 5", "MaxTimeLittle int 10", "MaxArmor int 1", "crystal int 50", "litl int 1", "def int 1",
          "tim int 1"});
  }
  Plan plan_;
};

TEST_F(ScriptedRun, CollectsEveryKindPausesLosesResumesForCrystalsLosesAgainAndBanks) {
  const test::Output run = playBinary("Survival", kSeed, plan_.frames);
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out.find("no active button"), std::string::npos) << run.out;
  auto stored = binaryStored();

  // The same run in this process, watched.
  std::map<std::string, PrefValue, std::less<>> watchedKeys;
  int coinWorth = -1;
  float score = -1.0f;
  {
    App app(watched("Survival", kSeed, plan_.frames));
    ASSERT_TRUE(app.ok()) << app.error();
    Watcher* w = &app.engine().persistentScene().create("Watcher").add<Watcher>();
    ASSERT_EQ(app.run(), 0);
    for (const char* kind : {"Armor", "Little", "time", "coin"}) EXPECT_GE(w->collected[kind], 1) << kind;
    EXPECT_GE(w->pausedFrames, plan_.resumePause - plan_.pause - 1);
    ASSERT_EQ(w->losses, 2);
    // Each loss comes from a spin, not from the pilot.
    EXPECT_GE(w->lossFrames[0], plan_.firstSpin);
    EXPECT_LT(w->lossFrames[0], plan_.firstSpin + kSpinFrames);
    EXPECT_GE(w->lossFrames[1], plan_.secondSpin);
    EXPECT_LT(w->lossFrames[1], plan_.secondSpin + kSpinFrames);
    EXPECT_EQ(w->resumes, 1);
    EXPECT_GT(w->score, static_cast<float>(w->scoreAtFirstLoss)) << "the resumed hero scored on";
    std::printf("collected: armour %d, shrink %d, slow time %d, coins %d worth %d; score %g (%d at the first loss)\n",
                w->collected["Armor"], w->collected["Little"], w->collected["time"], w->collected["coin"],
                w->coinWorth, static_cast<double>(w->score), w->scoreAtFirstLoss);
    EXPECT_EQ(app.engine().activeScene().index(), 0) << "left for the start-up scene";
    watchedKeys = app.prefs().snapshot();
    coinWorth = w->coinWorth;
    score = w->score;
  }

  // The binary's store: coins banked, one resume paid, charges spent, a best written.
  EXPECT_EQ(stored["crystal"], "40");
  EXPECT_EQ(stored["def"], "0");
  EXPECT_EQ(stored["litl"], "0");
  EXPECT_EQ(stored["tim"], "0");
  EXPECT_EQ(stored["Coins"], std::to_string(coinWorth)) << "every coin collected, banked once";
  EXPECT_EQ(stored["Record"], std::to_string(static_cast<int>(score)));
  EXPECT_EQ(stored["Record2"], stored["Record"]);
  EXPECT_EQ(stored["2Stage"], "1");
  EXPECT_EQ(stored["baf"], "0");
  // And the watched run ended the same way.
  for (const char* key : {"Coins", "crystal", "Record", "Record2", "litl", "def", "tim"}) {
    ASSERT_TRUE(watchedKeys.contains(key)) << key;
    const PrefValue& v = watchedKeys.find(key)->second;
    const std::string text = std::holds_alternative<float>(v) ? std::to_string(static_cast<int>(std::get<float>(v)))
                                                               : std::to_string(std::get<std::int32_t>(v));
    EXPECT_EQ(text, stored[key]) << key;
  }
}

}  // namespace
}  // namespace hx
