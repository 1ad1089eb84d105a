/*
 * Drives a test engine through short scenes and checks when component hooks run, what happens to
 * objects that are hidden, moved or destroyed, and how often overlapping colliders report a
 * contact. A probe component does the recording: its create and start hooks append to a journal
 * shared by the whole file, while ticks and triggers are counted on the probe itself. Each test
 * builds a scene, steps whole frames and compares the journal or the counters. Tests that compare
 * the journal must clear it first, since entries from earlier tests stay in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/contacts/collider.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
 public:
  explicit Probe(std::string n, int order = 0) : name(std::move(n)), order_(order) {}
  std::string name;
  int ticks = 0;
  int triggers = 0;
  std::string lastOther;
  void onCreate() override { journal.push_back(name + ".create"); }
  void onStart() override { journal.push_back(name + ".start"); }
  void tick() override { ++ticks; }
  void onTrigger(GameObject& other) override {
    ++triggers;
    lastOther = other.name();
  }
  // Lower values are created first: "b" at -5 comes before "a" at the default 0, though "a" was
  // added earlier.
  [[nodiscard]] int creationOrder() const noexcept override { return order_; }

 private:
  int order_;
};

TEST(EngineObjects, CreationOrderAndHiddenObjectsCreateWhenShown) {
  journal.clear();
  test::TestEngine t;
  GameObject* hidden = nullptr;
  t.open([&](Scene& s) {
    s.create("A").add<Probe>("a");
    s.create("B").add<Probe>("b", -5);
    hidden = &s.create("H");
    hidden->add<Probe>("h");
    // Hidden while the scene is still being built, so its create hook is held back;
    // setActive(true) later runs it at once, with no frame in between.
    hidden->setActive(false);
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"b.create", "a.create"}));
  t.frames(1);
  hidden->setActive(true);
  EXPECT_EQ(journal.back(), "h.create");
}

TEST(EngineObjects, ObjectsCreatedDuringATickStartNextTick) {
  journal.clear();
  test::TestEngine t;
  struct Maker : Component {
    Probe* made = nullptr;
    void tick() override {
      // The guard makes one object only. It appears during the first frame's tick pass, so its
      // count is still 0 after that frame and 1 after the second.
      if (!made) made = &scene().create("Late").add<Probe>("late");
    }
  };
  Maker* maker = nullptr;
  t.open([&](Scene& s) { maker = &s.create("M").add<Maker>(); });
  t.frames(1);
  ASSERT_NE(maker->made, nullptr);
  EXPECT_EQ(maker->made->ticks, 0);
  t.frames(1);
  EXPECT_EQ(maker->made->ticks, 1);
}

// Starts run before the frame's input, each once: a disabled component's once it is enabled, none
// for one destroyed first, and one moved to the kept scene before it started starts there.
TEST(EngineObjects, StartsRunOnceBeforeTheFramesInput) {
  journal.clear();
  test::TestEngine t;
  Probe* off = nullptr;
  Probe* moved = nullptr;
  GameObject* doomed = nullptr;
  Scene& scene = t.open([&](Scene& s) {
    s.create("A").add<Probe>("a");
    off = &s.create("Off").add<Probe>("off");
    off->setEnabled(false);
    doomed = &s.create("D");
    doomed->add<Probe>("d");
    moved = &s.create("M").add<Probe>("m");
    moved->setEnabled(false);
  });
  // Puts a marker in the journal, so that starts can be ordered against the frame's input.
  t->onInput = [] { journal.push_back("input"); };
  doomed->destroy();
  scene.moveTo(moved->object(), t->persistentScene());
  // Drops the create entries, leaving only starts and input to compare.
  journal.clear();
  t.frames(1);  // the destroy and the move take effect at the end of this frame
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "input"}));
  off->setEnabled(true);
  journal.clear();
  // Two frames, so a start that ran again would show up before the second "input".
  t.frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"off.start", "input", "input"}));
  t.open([](Scene&) {});  // the first scene is gone; the moved object lives on
  moved->setEnabled(true);
  journal.clear();
  t.frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"m.start", "input"}));
}

TEST(EngineObjects, RotateAroundAndRefsThatOutliveTheirObject) {
  test::TestEngine t;
  GameObject* o = nullptr;
  t.open([&](Scene& s) { o = &s.create("O"); });
  o->localPosition = {0.0f, -2.0f};
  // A quarter turn counterclockwise about the origin takes (0, -2) to (2, 0), and the object's own
  // rotation grows by the same 90 degrees.
  o->rotateAround({0.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(o->worldPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(o->worldPosition().y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(o->localRotation, 90.0f);
  ObjectRef ref = o;
  o->destroy();
  EXPECT_EQ(ref.get(), nullptr);  // gone for others at once, freed at the end of the frame
  t.frames(1);
  EXPECT_EQ(ref.get(), nullptr);
  ref.setActive(true);  // harmless
}

struct ContactCase {
  const char* name;
  Shape mover;
  Vec2 at;
  int expected;
};

TEST(EngineContacts, TriggerEnterOncePerOverlapAndNoSkinOnPolygons) {
  // The right edge lies at x = 0.5, so a mover reaching 0.1 to its left touches at x = 0.6: at
  // 0.6005 a gap of 0.0005 remains, at 0.599 the shapes overlap by 0.001.
  const PolygonShape square{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  const std::vector<ContactCase> cases = {
      {"circle inside", CircleShape{{0, 0}, 0.1f}, {0.0f, 0.0f}, 1},
      {"circle a hair away", CircleShape{{0, 0}, 0.1f}, {0.6005f, 0.0f}, 0},
      {"circle touching", CircleShape{{0, 0}, 0.1f}, {0.599f, 0.0f}, 1},
      {"polygon a hair away", PolygonShape{{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}}},
       {0.6005f, 0.0f}, 0},
  };
  for (const auto& c : cases) {
    test::TestEngine t;
    Probe* probe = nullptr;
    t.open([&](Scene& s) {
      GameObject& wall = s.create("Wall");
      wall.setTag("Dead");
      wall.add<Collider>(square);
      GameObject& hero = s.create("Hero");
      hero.localPosition = c.at;
      hero.add<Collider>(c.mover, true);
      probe = &hero.add<Probe>("hero");
    });
    // The overlap lasts through all these frames, yet the count must stay at 1: entering counts,
    // staying does not.
    t.frames(30);
    EXPECT_EQ(probe->triggers, c.expected) << c.name;
  }
}

TEST(EngineContacts, LeavingAndComingBackCountsAgain) {
  test::TestEngine t;
  Probe* probe = nullptr;
  GameObject* hero = nullptr;
  Collider* wallCollider = nullptr;
  t.open([&](Scene& s) {
    GameObject& wall = s.create("Wall");
    wallCollider = &wall.add<Collider>(CircleShape{{0, 0}, 0.5f});
    hero = &s.create("Hero");
    hero->add<Collider>(CircleShape{{0, 0}, 0.1f}, true);
    probe = &hero->add<Probe>("hero");
  });
  t.frames(5);
  EXPECT_EQ(probe->triggers, 1);
  EXPECT_EQ(probe->lastOther, "Wall");
  // Far beyond the combined radii of 0.6. The frames run here let the engine see the two apart;
  // without them the return would not be a new contact.
  hero->localPosition = {3.0f, 0.0f};
  t.frames(5);
  hero->localPosition = {0.0f, 0.0f};
  t.frames(5);
  EXPECT_EQ(probe->triggers, 2);
  // The hero stays put this time: switching the wall's collider off and on again ends the contact
  // and begins another, which makes the third trigger.
  wallCollider->setEnabled(false);
  t.frames(5);
  wallCollider->setEnabled(true);
  t.frames(5);
  EXPECT_EQ(probe->triggers, 3);
}

}  // namespace
}  // namespace hx
