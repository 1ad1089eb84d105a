/*
 * Checks that settings kept in the preference store reach the components that use them, and that
 * moves of a control are written back. The store inside the test engine is the shared state: a
 * test writes keys, opens a scene, runs frames, then reads the store or the component. Keys that
 * stand for an earlier session must be written before the scene is opened, while a change made
 * afterwards tests whether a component follows it. The early tests build small scenes by hand; the
 * tutorial menu and turn speed tests register the game's real scenes and act through their buttons
 * or the hero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/input_script.hpp"
#include "core/keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/widgets.hpp"
#include "run/hero_controller.hpp"
#include "scenes/scene_list.hpp"
#include "settings/language.hpp"
#include "settings/sliders.hpp"
#include "settings/tutorial.hpp"
#include "settings/volumes.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

// Builds one slider object, with Stored as the component that ties it to a preference key. The
// range is set before Stored is added, so that component finds its final limits. The returned
// reference belongs to the scene.
template <class Stored>
Slider& sliderWith(Scene& s, float lo, float hi) {
  GameObject& o = s.create("Slider");
  // The width matters to pointAt(): it is measured from the middle, so on a track of 600 the right
  // end is 300.
  o.add<Button>().size = {600.0f, 80.0f};
  auto& slider = o.add<Slider>();
  slider.minValue = lo;
  slider.maxValue = hi;
  o.add<Stored>();
  return slider;
}

// Both keys are missing at the start, so one frame must both store 170 and show it. The two
// sliders are then moved in different ways, by pointing and by stepping, and each must write its
// own key.
TEST(SpeedSliders, FirstRunStoresAndShowsTheDefaultAndAMoveIsStored) {
  test::TestEngine t;
  Slider* left = nullptr;
  Slider* right = nullptr;
  t.open([&](Scene& s) {
    left = &sliderWith<mSpeedL>(s, 90.0f, 400.0f);
    right = &sliderWith<mSpeedR>(s, 90.0f, 400.0f);
  });
  t.frames(1);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::msl), 170.0f);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::msr), 170.0f);
  EXPECT_FLOAT_EQ(left->value(), 170.0f);
  EXPECT_FLOAT_EQ(right->value(), 170.0f);
  // A finger at the track's right end is the top of the range.
  left->pointAt(300.0f);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::msl), 400.0f);
  // One step is a twentieth of the range: 400 - 90 = 310, a step is 15.5, so 170 drops to 154.5.
  right->step(-1);
  EXPECT_NEAR(t.prefs.getFloat(keys::msr), 170.0f - 0.05f * 310.0f, 1e-3);
}

// Unlike the speed sliders, these do not store a default: showing 0 must leave the key missing, so
// that a component with a first-run default of its own can still tell that nothing was stored.
// Only the move to 0.25 writes.
TEST(VolumeSliders, AMissingKeyReadsZeroAndIsNotWritten) {
  test::TestEngine t;
  Slider* music = nullptr;
  t.open([&](Scene& s) {
    music = &sliderWith<audioSlider>(s, 0.0f, 1.0f);
    sliderWith<soundSlider>(s, 0.0f, 1.0f);
  });
  t.frames(1);
  EXPECT_FLOAT_EQ(music->value(), 0.0f);
  EXPECT_FALSE(t.prefs.hasKey(keys::volume));
  EXPECT_FALSE(t.prefs.hasKey(keys::svol));
  music->setValue(0.25f);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::volume), 0.25f);
}

// Draws 0 and 1 both give track 1, and the other draws give the track of their own number.
TEST(MusicVolume, TheDrawPicksTheTrack) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {9, 9}, {10, 10}};
  for (auto [draw, track] : cases) EXPECT_EQ(MusicVolume::trackOf(draw), track) << draw;
  // Over many scenes every track is chosen, the first about twice as often as any other.
  std::array<int, 11> seen{};
  // Each seed gives one draw. With eleven equally likely draws, 2200 seeds give about 200 for each
  // of tracks 2 to 10 and about 400 for track 1; the limits of 120 and 300 leave room for chance.
  for (std::uint64_t seed = 1; seed <= 2200; ++seed) {
    test::TestEngine t(seed);
    MusicVolume* m = nullptr;
    t.open([&](Scene& s) { m = &s.create("Music").add<MusicVolume>(); });
    ++seen[static_cast<std::size_t>(MusicVolume::trackOf(m->draw()))];
  }
  for (int track = 2; track <= 10; ++track) EXPECT_GT(seen[static_cast<std::size_t>(track)], 120) << track;
  EXPECT_GT(seen[1], 300);
}

TEST(MusicVolume, FollowsTheStoredVolumeByTheNextFixedStep) {
  test::TestEngine t;
  MusicVolume* m = nullptr;
  t.open([&](Scene& s) {
    GameObject& o = s.create("Music");
    o.add<AudioSource>();
    m = &o.add<MusicVolume>();
  });
  t.frames(2);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::volume), 1.0f);  // first run
  t.prefs.setFloat(keys::volume, 0.25f);
  // Just over the fixed step of 0.02 s, so a step is sure to be due.
  t.seconds(0.021);
  EXPECT_FLOAT_EQ(m->object().get<AudioSource>()->volume, 0.25f);
}

// Both sources start from the stored 0.8, which is written before the scene opens. After the
// change to 0.3, SoundVolume keeps what it read at the start while SoundVolume1 takes the new
// value.
TEST(SoundVolume, OneKeepsItsVolumeTheOtherFollows) {
  test::TestEngine t;
  t.prefs.setFloat(keys::svol, 0.8f);
  AudioSource* kept = nullptr;
  AudioSource* following = nullptr;
  t.open([&](Scene& s) {
    GameObject& a = s.create("Kept");
    kept = &a.add<AudioSource>();
    a.add<SoundVolume>();
    GameObject& b = s.create("Following");
    following = &b.add<AudioSource>();
    b.add<SoundVolume1>();
  });
  t.frames(2);
  EXPECT_FLOAT_EQ(kept->volume, 0.8f);
  t.prefs.setFloat(keys::svol, 0.3f);
  t.seconds(0.05);
  EXPECT_FLOAT_EQ(kept->volume, 0.8f);
  EXPECT_FLOAT_EQ(following->volume, 0.3f);
}

TEST(SoundVolume, FirstRunStoresFullVolume) {
  test::TestEngine t;
  t.open([&](Scene& s) {
    GameObject& a = s.create("Kept");
    a.add<AudioSource>();
    a.add<SoundVolume>();
  });
  t.frames(1);
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::svol), 1.0f);
}

// open() is separate from construction so that a test can first store a language or change
// sceneText. The label gets its text before the frame runs, which makes that text the fallback for
// an unknown language.
struct LanguageRig {
  test::TestEngine t;
  SelectLanguage* select = nullptr;
  Button* english = nullptr;
  Button* russian = nullptr;
  Label* label = nullptr;
  // Scenes are laid out in English; a label keeps that text for a language it does not know.
  std::string sceneText = "Play";
  void open() {
    t.open([&](Scene& s) {
      english = &s.create("English").add<Button>();
      russian = &s.create("Russian").add<Button>();
      select = &s.create("Lang").add<SelectLanguage>();
      select->Lang1 = *english;
      select->Lang2 = *russian;
      GameObject& l = s.create("Label");
      label = &l.add<Label>();
      label->text = sceneText;
      auto& both = l.add<TextLanguage>();
      both.English = "Play";
      both.Russian = "Играть";
    });
    t.frames(1);
  }
};

TEST(Language, FirstStartIsEnglishWithTheEnglishButtonUnusable) {
  LanguageRig r;
  r.open();
  EXPECT_EQ(r.t.prefs.getString(keys::lang), "en");
  EXPECT_FALSE(r.english->interactable);
  EXPECT_TRUE(r.russian->interactable);
  EXPECT_EQ(r.label->text, "Play");
  // Russian at once in the store; the label keeps its text until the screen is built again.
  r.select->ru();
  EXPECT_EQ(r.t.prefs.getString(keys::lang), "ru");
  EXPECT_TRUE(r.english->interactable);
  EXPECT_FALSE(r.russian->interactable);
  EXPECT_EQ(r.label->text, "Play");
}

// Each language gets a new rig, because a label takes its text when the scene is built.
TEST(Language, LabelsFollowTheStoredLanguageAndLeaveAnUnknownOneAlone) {
  const std::pair<const char*, const char*> cases[] = {{"ru", "Играть"}, {"en", "Play"}, {"de", "scene text"}};
  for (auto [lang, text] : cases) {
    LanguageRig r;
    // Differs from both translations, so that "Play" under "en" proves the label was rewritten and
    // not merely left alone.
    r.sceneText = "scene text";
    r.t.prefs.setString(keys::lang, lang);
    r.open();
    EXPECT_EQ(r.label->text, text) << lang;
  }
}

// A chain of count steps built by hand. steps and buttons run parallel to the component's own two
// lists, so the same index means the same step in all four.
struct TutorialRig {
  test::TestEngine t;
  Tutoriall* tut = nullptr;
  std::vector<GameObject*> steps;
  std::vector<Button*> buttons;
  Button* lang1 = nullptr;
  Button* lang2 = nullptr;
  void open(int count) {
    t.open([&, count](Scene& s) {
      tut = &s.create("Tutorial").add<Tutoriall>();
      lang1 = &s.create("English").add<Button>();
      lang2 = &s.create("Russian").add<Button>();
      // The language and step buttons begin disabled, so one found enabled later was enabled by
      // the tutorial.
      lang1->setEnabled(false);
      lang2->setEnabled(false);
      tut->lang1 = *lang1;
      tut->lang2 = *lang2;
      for (int i = 0; i < count; ++i) {
        GameObject& step = s.create("Step" + std::to_string(i));
        Button& b = step.add<Button>();
        b.setEnabled(false);
        steps.push_back(&step);
        buttons.push_back(&b);
        tut->gamObj.emplace_back(step);
        tut->butObj.emplace_back(b);
      }
    });
  }
};

// A first run stores 1, so the chain starts at index 1 and step 0 is switched off. Each tutPlus()
// moves the stored number on, and the next frame shows the matching step: 2 shows step 2 and turns
// step 1 off, and 3 also enables the language buttons.
TEST(Tutorial, StepsFollowTutAndTheLanguageButtonsOpenAtThree) {
  TutorialRig r;
  r.open(6);
  r.t.frames(1);
  EXPECT_EQ(r.t.prefs.getInt(keys::tut), 1);
  EXPECT_FALSE(r.steps[0]->activeSelf());
  EXPECT_TRUE(r.steps[1]->activeSelf());
  EXPECT_TRUE(r.buttons[1]->enabled());
  r.tut->tutPlus();
  r.t.frames(1);
  EXPECT_EQ(r.t.prefs.getInt(keys::tut), 2);
  EXPECT_FALSE(r.steps[1]->activeSelf());
  EXPECT_FALSE(r.buttons[1]->enabled());
  EXPECT_TRUE(r.steps[2]->activeSelf());
  EXPECT_TRUE(r.buttons[2]->enabled());
  EXPECT_FALSE(r.lang1->enabled());
  r.tut->tutPlus();
  r.t.frames(1);
  EXPECT_TRUE(r.lang1->enabled());
  EXPECT_TRUE(r.lang2->enabled());
}

// With six steps the indexes run from 0 to 5, so 6 is the first one past the end. For each of
// these values the chain must be left untouched, which shows in step 0 staying active; a normal
// start would switch it off.
TEST(Tutorial, AStepPastTheChainOrBelowOneReadsNothingOutside) {
  for (int tut : {0, -4, 6, 1000}) {
    TutorialRig r;
    r.t.prefs.setInt(keys::tut, tut);
    r.open(6);
    r.t.frames(2);
    EXPECT_TRUE(r.steps[0]->activeSelf()) << tut;
  }
}

// The last word is the value and the words between "set" and it form the name, which is how "Music
// Volume" keeps its space. "nan" is refused although common number parsers accept it.
TEST(ScriptedSet, ParsesNamesWithSpacesAndRefusesAMissingValue) {
  std::string error;
  auto ok = InputScript::parse("5 set Music Volume 0.25\n", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->actions[0].kind, ScriptedAction::Kind::Set);
  EXPECT_EQ(ok->actions[0].object, "Music Volume");
  EXPECT_FLOAT_EQ(ok->actions[0].value, 0.25f);
  for (const char* bad : {"5 set Music\n", "5 set Music Volume x\n", "5 set Volume nan\n"})
    EXPECT_FALSE(InputScript::parse(bad, error)) << bad;
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// The real tutorial menu, pressed by its buttons.
struct TutorialMenuRig {
  test::TestEngine t;
  TutorialMenuRig() { registerScenes(*t); }
  // Kept apart from the constructor so that a test can store "tut" before the menu is built.
  void open() {
    t->openScene(t->sceneIndex("Menu 1"));
    t.frames(1);
  }
  // Several buttons may share a name, so the first live one is taken; null means that none is on
  // show. The search is repeated for each press because a click may replace the scene and leave
  // old pointers dangling.
  Button* active(std::string_view name) {
    for (Button* b : t->activeScene().findComponents<Button>())
      if (b->object().name() == name && b->live()) return b;
    return nullptr;
  }
  // The number of the step on show, read from its "STEP n OF 5" line in either language.
  int stepShown() {
    for (Label* l : t->activeScene().findComponents<Label>())
      if (l->object().name() == "StepNumber" && l->live())
        for (int n = 1; n <= 5; ++n) {
          // The number is matched with a space on both sides: in "STEP 3 OF 5" the mark " 3 " is
          // found, while the closing 5 has no space after it and cannot be taken for the step.
          std::string mark(1, ' ');
          mark += std::to_string(n);
          mark += ' ';
          if (l->text.find(mark) != std::string::npos) return n;
        }
    // 0 stands for no live step line, which no expected step equals.
    return 0;
  }
  // The frame after the click lets its effect, such as a change of scene, take place before the
  // caller looks. A missing button fails the test but returns only from this helper, so the
  // caller's loop goes on.
  void press(std::string_view name) {
    Button* b = active(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
    t.frames(1);
  }
};

// Five steps by "Next", the language from step 3, one way to the menu on the last step (its own
// button, leaving "tut" on the chain).
TEST(TutorialMenu, FiveStepsThenTheMenu) {
  TutorialMenuRig r;
  r.open();
  for (int step = 1; step <= 5; ++step) {
    EXPECT_EQ(r.t.prefs.getInt(keys::tut), step);
    EXPECT_EQ(r.stepShown(), step);
    EXPECT_EQ(r.active("English") != nullptr, step >= 3) << step;
    EXPECT_EQ(r.active("MainMenuButton") != nullptr, step < 5) << step;
    // On step 5 the same press opens the menu instead of adding to "tut", which is why 5 is still
    // stored after the loop.
    r.press("Next");
  }
  EXPECT_EQ(r.t->activeScene().name(), "Menu");
  EXPECT_EQ(r.t.prefs.getInt(keys::tut), 5);
}

// HOW TO PLAY after the tutorial: every step again from the first, across a change of language,
// and the stored progress as it was.
TEST(TutorialMenu, OnceDoneItReplaysFromTheFirstStepAndLeavesTutAlone) {
  // 2 is what leaving at the first step stores, 5 is the last step and 6 lies past it. In all
  // three cases the replay must count its steps apart from "tut", since the stored number has to
  // survive to the end.
  for (int done : {2, 5, 6}) {
    TutorialMenuRig r;
    r.t.prefs.setInt(keys::tut, done);
    r.open();
    for (int step = 1; step <= 5; ++step) {
      EXPECT_EQ(r.stepShown(), step) << "tut " << done;
      if (step == 3) {
        r.press("Russian");  // rebuilds the screen in Russian, on the same step
        r.t.frames(1);
        EXPECT_EQ(r.stepShown(), 3) << "tut " << done;
      }
      r.press("Next");
    }
    EXPECT_EQ(r.t->activeScene().name(), "Menu") << "tut " << done;
    EXPECT_EQ(r.t.prefs.getInt(keys::tut), done);
  }
}

// Leaving by MAIN MENU at the first step: the start-up opens the main menu from then on.
TEST(TutorialMenu, LeftAtTheFirstStepLaterReturnsGoToTheMainMenu) {
  TutorialMenuRig r;
  r.open();
  r.press("MainMenuButton");
  EXPECT_EQ(r.t->activeScene().name(), "Menu");
  EXPECT_EQ(r.t.prefs.getInt(keys::tut), 2);
  r.t->openScene(0);
  // Long enough for the start-up scene to move on by itself.
  r.t.seconds(6.1);
  EXPECT_EQ(r.t->activeScene().name(), "Menu");
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// The component writes a volume held by the engine, not one on a source. No frame runs before the
// first check, so the value must already be in place once open() returns.
TEST(EffectsVolume, ButtonsAndEffectsFollowTheSliderAtTheNextFixedStep) {
  test::TestEngine t;
  t.open([](Scene& s) { s.create("ScreenManager").add<EffectsVolume>(); });
  EXPECT_FLOAT_EQ(t->effectsVolume, 1.0f);  // first run: full, and stored
  EXPECT_FLOAT_EQ(t.prefs.getFloat(keys::svol), 1.0f);
  t.prefs.setFloat(keys::svol, 0.4f);
  t.seconds(0.021);
  EXPECT_FLOAT_EQ(t->effectsVolume, 0.4f);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// A speed set in the settings reaches the next run's hero: speed x fixed step degrees a tick.
TEST(TurnSpeeds, TheNextRunTurnsAtTheStoredSpeeds) {
  // The stored speeds must be written before the run scene opens. The two cases use unequal
  // speeds, so swapped keys would show up.
  const struct {
    float left, right;
  } cases[] = {{250.0f, 120.0f}, {90.0f, 400.0f}};
  for (const auto& c : cases) {
    test::TestEngine t;
    t.prefs.setFloat(keys::msl, c.left);
    t.prefs.setFloat(keys::msr, c.right);
    registerScenes(*t);
    t->openScene(1);
    // At 60 frames a second these two frames end at 0.033 s. The two turns then end at 0.050 and
    // 0.067 s, each passing one multiple of 0.02 s, so each press lasts exactly one fixed step.
    t.frames(2);
    auto* hero = t->activeScene().findComponent<DPlayer>();
    ASSERT_NE(hero, nullptr);
    // The hero circles the origin, so its position gives its angle. The result jumps at 180
    // degrees, and the differences below hold only while a turn does not cross that point.
    auto degrees = [&] {
      const Vec2 p = hero->object().worldPosition();
      return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
    };
    float start = degrees();
    hero->LeftButtonDown();
    t.frames(1);
    hero->LeftButtonUp();
    // Left raises the angle and right lowers it: at 250 one tick is 250 x 0.02 = 5 degrees, and at
    // 120 to the right it is -2.4.
    EXPECT_NEAR(degrees() - start, c.left * 0.02f, 1e-2f) << c.left;
    start = degrees();
    hero->RightButtonDown();
    t.frames(1);
    hero->RightButtonUp();
    EXPECT_NEAR(degrees() - start, -c.right * 0.02f, 1e-2f) << c.right;
  }
}

}  // namespace
}  // namespace hx
