// What happens to an object's pending work when it dies or moves, and what a component ref names.
#include <gtest/gtest.h>

#include <vector>

#include "support/test_engine.hpp"

namespace hx {
namespace {

// Counts land outside the component, so they can be read after it is gone.
struct Tally {
  int calls = 0;
  int steps = 0;
  int tweened = 0;     // tween values and ends seen while the object lived
  int afterDeath = 0;  // tween values and ends seen after it was destroyed
};

class Worker : public Component {
 public:
  explicit Worker(Tally& tally) : tally_(&tally) {}
  void later() { ++tally_->calls; }
  void ask(float s) { callLater(&Worker::later, s); }
  Routine stepping() {
    for (int i = 0; i < 3; ++i) {
      co_await waitSeconds(1.0f);
      ++tally_->steps;
    }
  }
  void run() { startRoutine(stepping()); }
  void fade(float s) {
    const auto seen = [this] { ++(object().destroyed() ? tally_->afterDeath : tally_->tweened); };
    scene().tweens().start(object().id(), {0.0f, 1.0f, s, Ease::Linear, [seen](float) { seen(); }, seen});
  }

 private:
  Tally* tally_;
};

// Destroys its target from a delayed call, so the kill lands inside the scheduler's own pass.
class Killer : public Component {
 public:
  ObjectRef target;
  void kill() { target.destroy(); }
  void killIn(float s) { callLater(&Killer::kill, s); }
};

// Destroys its target from its frame tick once armed.
class TickKiller : public Component {
 public:
  ObjectRef target;
  bool armed = false;
  void tick() override {
    if (armed) target.destroy();
  }
};

struct Lifetime : ::testing::Test {
  test::TestEngine t;
  Tally work;
  Tally childWork;
  Worker* worker = nullptr;
  Worker* child = nullptr;
  Killer* killer = nullptr;
  TickKiller* ticker = nullptr;
  void SetUp() override {
    t.open([this](Scene& s) {
      GameObject& w = s.create("W");
      worker = &w.add<Worker>(work);
      child = &s.create("Child", &w).add<Worker>(childWork);
      killer = &s.create("K").add<Killer>();
      killer->target = w;
      ticker = &s.create("TK").add<TickKiller>();
      ticker->target = w;
    });
  }
};

// Every way of destroying the object in the frame its work falls due.
TEST_F(Lifetime, NoCallOrRoutineStepRunsAfterDestroyInTheSameFrame) {
  enum class How { Directly, FromEarlierCall, FromTick };
  for (How how : {How::Directly, How::FromEarlierCall, How::FromTick}) {
    SCOPED_TRACE(static_cast<int>(how));
    work = {};
    childWork = {};
    SetUp();
    worker->run();
    t.seconds(0.5);
    worker->ask(0.5f);
    child->ask(0.5f);
    worker->fade(0.5f);
    t.seconds(0.45);  // the call, the first routine step and the tween's end are due in about 0.05 s
    switch (how) {
      case How::Directly: worker->object().destroy(); break;
      case How::FromEarlierCall: killer->killIn(0.0f); break;
      case How::FromTick: ticker->armed = true; break;
    }
    t.frames(1, 0.1f);  // one long frame: the kill and the due work meet in it
    t.seconds(0.1);
    EXPECT_EQ(work.calls, 0);
    EXPECT_EQ(work.steps, 0);
    EXPECT_EQ(childWork.calls, 0);
    EXPECT_EQ(work.afterDeath, 0);
    EXPECT_EQ(t->activeScene().find("W"), nullptr);
  }
}

TEST_F(Lifetime, KeptObjectTakesItsPendingWorkAcrossALoad) {
  worker->ask(1.5f);
  worker->run();
  child->ask(0.5f);
  worker->fade(1.0f);
  t.seconds(0.2);
  const int tweenedBefore = work.tweened;
  worker->object().keepAcrossLoads();
  t->addScene("Next", [](Scene&) {});
  ASSERT_TRUE(t->loadScene("Next"));
  t.frames(1);
  ASSERT_EQ(t->activeScene().name(), "Next");
  t.seconds(3.0);
  EXPECT_EQ(work.calls, 1);
  EXPECT_EQ(work.steps, 3);
  EXPECT_EQ(childWork.calls, 1);
  EXPECT_GT(work.tweened, tweenedBefore + 40);  // the tween went on in the new scene, to its end
  EXPECT_EQ(t->persistentScene().tweens().size(), 0u);
  EXPECT_EQ(t->activeScene().scheduler().pending(), 0u);
  EXPECT_EQ(t->persistentScene().scheduler().pending(), 0u);
}

// Counts its frame ticks; asked to, keeps its object across loads from its own tick.
class Ticker : public Component {
 public:
  int ticks = 0;
  bool keep = false;
  void tick() override {
    ++ticks;
    if (keep && !object().parent() && &scene() != &engine().persistentScene()) object().keepAcrossLoads();
  }
};

// A move out of the scene during its tick pass leaves the rest of the pass as it was.
TEST(KeptObject, MovedDuringAPassEveryComponentStillTicksOncePerFrame) {
  test::TestEngine t;
  std::vector<Ticker*> tickers;
  t.open([&](Scene& s) {
    for (const char* name : {"Keeps", "B", "C", "D"}) tickers.push_back(&s.create(name).add<Ticker>());
  });
  tickers[0]->keep = true;
  t.frames(1);
  for (const Ticker* k : tickers) EXPECT_EQ(k->ticks, 1) << k->object().name();
  t.frames(2);
  for (const Ticker* k : tickers) EXPECT_EQ(k->ticks, 3) << k->object().name();
  EXPECT_EQ(&tickers[0]->scene(), &t->persistentScene());
  EXPECT_EQ(t->activeScene().find("Keeps"), nullptr);
  ASSERT_NE(t->persistentScene().find("Keeps"), nullptr);
}

TEST(ComponentRef, NamesOneComponentNotTheFirstOfItsType) {
  test::TestEngine t;
  Tally tally;
  Worker* first = nullptr;
  Worker* second = nullptr;
  t.open([&](Scene& s) {
    GameObject& o = s.create("Two");
    first = &o.add<Worker>(tally);
    second = &o.add<Worker>(tally);
  });
  const Ref<Worker> a = *first;
  const Ref<Worker> b = second;
  EXPECT_EQ(a.get(), first);
  EXPECT_EQ(b.get(), second);
  // Through a base type too.
  const Ref<Component> base = static_cast<Component*>(second);
  EXPECT_EQ(base.get(), second);
  EXPECT_FALSE(Ref<Worker>{}.get());
  first->object().destroy();
  EXPECT_EQ(b.get(), nullptr);
  t.frames(1);
  EXPECT_EQ(b.get(), nullptr);
}

}  // namespace
}  // namespace hx
