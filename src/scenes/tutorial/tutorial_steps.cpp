// The tutorial's step card as a scene editor would have saved it.
#include "scenes/tutorial/tutorial_steps.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "scenes/tutorial/tutorial_texts.hpp"
#include "settings/language.hpp"
#include "settings/speed_preview.hpp"
#include "settings/tutorial.hpp"
#include "ui/bind.hpp"
#include "ui/carry_over.hpp"
#include "ui/order.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Orders inside the card: pictures sit two above the panel, and kArtOrder + 1 is used for what
// lies on a picture, such as the hero dots and the charge counts.
constexpr int kCardOrder = ui::order::kPanel;
constexpr int kArtOrder = ui::order::kPanel + 2;
constexpr int kTextOrder = ui::order::kLabel;
// The step a replay was on when a change of language rebuilt the screen (0: a first run).
constexpr std::string_view kCarriedStep = "TutorialStepCarried";

// A corner radius of half the size turns the square panel into a disc: a size of 44 gives a radius
// of 22.
Panel& dot(Scene& s, const std::string& name, Vec2 at, float size, Color c, GameObject& parent, int order) {
  return ui::panel(s, {.name = name, .at = at, .size = {size, size}, .border = palette::white, .fill = c,
                       .radius = size / 2.0f, .borderWidth = 3.0f, .parent = &parent, .order = order});
}

// An icon in a disc, with a caption under it.
void badge(Scene& s, const std::string& name, Icon icon, Color accent, const std::string& caption, Vec2 at,
           GameObject& parent) {
  // The button serves as a picture here: it gets no press handler, and its click sound is turned
  // off so that a press on it stays silent.
  ui::button(s, {.name = name, .icon = icon, .at = at, .size = {130.0f, 130.0f}, .accent = accent, .parent = &parent,
                 .round = true, .order = kArtOrder}).clickSound = false;
  ui::label(s, {.name = name + "Caption", .text = caption, .at = {at.x, at.y - 100.0f}, .px = 34.0f,
                .size = {250.0f, 46.0f}, .parent = &parent, .order = kTextOrder});
}

// A small orbit with a hero turning on it, between the two turn arrows.
void turnArt(Scene& s, GameObject& step) {
  // The art hangs under the step's node, so it is shown and hidden with the step.
  GameObject& art = ui::node(s, "TurnArt", {0.0f, 90.0f}, &step);
  ui::panel(s, {.name = "TurnOrbit", .size = {240.0f, 240.0f}, .border = palette::violet.withAlpha(0.7f),
                .fill = Color::rgb(0x000000, 0.0f), .radius = 120.0f, .borderWidth = 3.0f, .parent = &art,
                .order = kArtOrder});
  // The dot starts at the top of the orbit, 120 above the centre, which is half of the orbit's
  // 240.
  Panel& hero = dot(s, "TurnHero", {0.0f, 120.0f}, 44.0f, palette::cyan, art, kArtOrder + 1);
  auto& turning = art.add<SpeedPreview>();
  turning.dot = hero.object();
  // Must match the drawn orbit's half-size and the dot's starting offset. Another value would take
  // the hero off the line it is meant to ride.
  turning.radius = 120.0f;
  for (const auto& [name, icon, x, c] : {std::tuple{"TurnLeft", Icon::Left, -300.0f, palette::cyan},
                                         std::tuple{"TurnRight", Icon::Right, 300.0f, palette::magenta}})
    ui::button(s, {.name = name, .icon = icon, .at = {x, 0.0f}, .size = {140.0f, 140.0f}, .accent = c, .parent = &art,
                   .round = true, .order = kArtOrder}).clickSound = false;
}

// A ring wall with its gap and a hero about to slip through.
void wallArt(Scene& s, GameObject& step) {
  GameObject& art = ui::node(s, "WallArt", {0.0f, 90.0f}, &step);
  // Each wall piece is 300 wide and centred 210 from the middle, so the pieces cover -360 to -60
  // and 60 to 360. That leaves a gap of 120, wide enough for the 44-wide hero placed below it.
  for (const auto& [name, x] : {std::pair{"WallLeft", -210.0f}, std::pair{"WallRight", 210.0f}})
    ui::panel(s, {.name = name, .at = {x, 40.0f}, .size = {300.0f, 46.0f}, .border = palette::magenta,
                  .fill = palette::magenta.withAlpha(0.8f), .radius = 10.0f, .parent = &art, .order = kArtOrder});
  dot(s, "WallHero", {0.0f, -70.0f}, 44.0f, palette::cyan, art, kArtOrder + 1);
  // The red cross sits under the right-hand piece, marking the place where a hero would hit the
  // wall instead of the gap.
  ui::button(s, {.name = "WallHit", .icon = Icon::Close, .at = {210.0f, -60.0f}, .size = {90.0f, 90.0f},
                 .accent = palette::red, .parent = &art, .round = true, .order = kArtOrder}).clickSound = false;
}

}  // namespace

// Builds all the steps at once under one card and hands them to Tutoriall as two lists, gamObj and
// butObj, where index i belongs to step i. The steps share the same places on the card, so they
// are built hidden. The language buttons and the choice between a first run and a replay come
// after the lists are filled.
Tutoriall& buildTutorialSteps(Scene& s, Vec2 at) {
  const TutorialTexts t(s, kTutorialTexts);
  Engine& e = s.engine();
  auto& card = ui::panel(s, {.name = "TutorialCard", .at = at, .size = {920.0f, 860.0f}, .border = palette::violet,
                             .order = kCardOrder});
  GameObject& c = card.object();
  auto& tut = c.add<Tutoriall>();

  // Step 0 is what shows before the first step: nothing.
  GameObject& none = ui::node(s, "TutorialStep0", {}, &c);
  // Takes index 0 in the list, so that step 1 lands at index 1. Without it each step would be off
  // by one.
  tut.gamObj.emplace_back(none);
  // An empty, disabled button that keeps butObj as long as gamObj; the two lists must grow
  // together.
  Button& noneButton = ui::button(s, {.name = "TutorialStart", .parent = &none});
  noneButton.setEnabled(false);
  tut.butObj.emplace_back(noneButton);

  struct Step {
    TutorialText title;
    TutorialText line1;
    TutorialText line2;
  };
  // One row per step, in the order they are shown. A row too many does not compile, but a missing
  // one does: its fields become zero, which is TutorialText::StepOf, and the step would show that
  // text. Change kTutorialSteps and these rows together.
  constexpr std::array<Step, kTutorialSteps> kSteps{{
      {TutorialText::TurnTitle, TutorialText::TurnLine1, TutorialText::TurnLine2},
      {TutorialText::EndTitle, TutorialText::EndLine1, TutorialText::EndLine2},
      {TutorialText::PickupsTitle, TutorialText::PickupsLine1, TutorialText::PickupsLine2},
      {TutorialText::SkillsTitle, TutorialText::SkillsLine1, TutorialText::SkillsLine2},
      {TutorialText::EnergyTitle, TutorialText::EnergyLine1, TutorialText::EnergyLine2},
  }};
  // Counts from 1 to match the stored step and the list indexes; the table above starts at 0,
  // hence i - 1.
  for (int i = 1; i <= kTutorialSteps; ++i) {
    const Step& step = kSteps[static_cast<std::size_t>(i - 1)];
    GameObject& o = ui::node(s, "TutorialStep" + std::to_string(i), {}, &c);
    // The placeholders are filled in order, so step 3 reads "STEP 3 OF 5" in English.
    ui::label(s, {.name = "StepNumber", .text = t.format(TutorialText::StepOf, {std::to_string(i), std::to_string(kTutorialSteps)}),
                  .at = {0.0f, 370.0f}, .px = 34.0f, .color = palette::dim, .size = {600.0f, 44.0f}, .parent = &o,
                  .order = kTextOrder});
    ui::label(s, {.name = "StepTitle", .text = t[step.title], .at = {0.0f, 310.0f}, .px = 60.0f, .color = palette::gold,
                  .size = {860.0f, 76.0f}, .glow = true, .parent = &o, .order = kTextOrder});
    // Count marks a step without text lines. It lies one past the last text and must not be looked
    // up. line1 decides for both lines, so a step needs either both or none.
    if (step.line1 != TutorialText::Count) {
      ui::label(s, {.name = "StepLine1", .text = t[step.line1], .at = {0.0f, -85.0f}, .px = 38.0f,
                    .size = {860.0f, 54.0f}, .parent = &o, .order = kTextOrder});
      ui::label(s, {.name = "StepLine2", .text = t[step.line2], .at = {0.0f, -135.0f}, .px = 38.0f,
                    .size = {860.0f, 54.0f}, .parent = &o, .order = kTextOrder});
    }
    // Each step has its own picture. The default branch draws step 5, so a new step needs its own
    // case or it would show the energy picture as well.
    switch (i) {
      case 1: turnArt(s, o); break;
      case 2: wallArt(s, o); break;
      case 3:
        badge(s, "TutCoin", Icon::Coin, palette::gold, t[TutorialText::Coins], {-315.0f, 80.0f}, o);
        badge(s, "TutShield", Icon::Shield, palette::cyan, t[TutorialText::Shield], {-105.0f, 80.0f}, o);
        badge(s, "TutShrink", Icon::Shrink, palette::lime, t[TutorialText::Shrink], {105.0f, 80.0f}, o);
        badge(s, "TutSlow", Icon::Clock, palette::violet, t[TutorialText::SlowTime], {315.0f, 80.0f}, o);
        break;
      case 4:
        for (const auto& [name, icon, x, accent] : {std::tuple{"TutSkillShrink", Icon::Shrink, -220.0f, palette::lime},
                                                    std::tuple{"TutSkillShield", Icon::Shield, 0.0f, palette::cyan},
                                                    std::tuple{"TutSkillSlow", Icon::Clock, 220.0f, palette::violet}}) {
          ui::button(s, {.name = name, .icon = icon, .at = {x, 60.0f}, .size = {150.0f, 150.0f}, .accent = accent,
                         .parent = &o, .round = true, .order = kArtOrder}).clickSound = false;
          // The count sits at the disc's upper right: 60 across and 65 up from its centre, about
          // 88 away, just outside the rim at 75. The "2" is a fixed sample, not the player's real
          // number of charges.
          ui::label(s, {.name = std::string(name) + "Count", .text = "2", .at = {x + 60.0f, 125.0f}, .px = 36.0f,
                        .color = accent, .size = {60.0f, 50.0f}, .parent = &o, .order = kArtOrder + 1});
        }
        break;
      default:
        // The captions 5, 3 and 40 are fixed samples written here. They do not follow the game's
        // own numbers if those change.
        badge(s, "TutEnergy", Icon::Energy, palette::lime, "5", {-220.0f, 80.0f}, o);
        badge(s, "TutStars", Icon::Star, palette::gold, "3", {0.0f, 80.0f}, o);
        badge(s, "TutLevels", Icon::Levels, palette::cyan, "40", {220.0f, 80.0f}, o);
        break;
    }
    // Picks the caption, icon, colour and handler of the button, so adding a step moves the way
    // out to the new last one.
    const bool last = i == kTutorialSteps;
    Button& next = ui::button(s, {.name = "Next", .caption = t[last ? TutorialText::Done : TutorialText::Next],
                                  .icon = last ? Icon::Home : Icon::Play, .at = {0.0f, -235.0f}, .size = {440.0f, 100.0f},
                                  .accent = last ? palette::lime : palette::cyan, .captionSize = 44.0f, .parent = &o,
                                  .order = ui::order::kButton});
    // The last step leaves for the menu rather than stepping past the chain.
    ui::bind(next, tut, last ? &Tutoriall::leave : &Tutoriall::tutPlus);
    // Every real step starts hidden with its button off. Nothing in this loop opens one; that is
    // done through the two lists filled just below.
    next.setEnabled(false);
    o.setActive(false);
    tut.gamObj.emplace_back(o);
    tut.butObj.emplace_back(next);
  }

  // The language can be picked from step 3 on; a press rebuilds the screen in it.
  GameObject& langs = ui::node(s, "TutorialLanguage", {0.0f, -355.0f}, &c);
  // The language buttons hang under their own node on the card rather than under a step, so one
  // pair serves all the steps from 3 on.
  Button& en = ui::button(s, {.name = "English", .caption = t[TutorialText::English], .at = {-150.0f, 0.0f}, .size = {270.0f, 80.0f},
                              .captionSize = 34.0f, .parent = &langs});
  Button& ru = ui::button(s, {.name = "Russian", .caption = t[TutorialText::Russian], .at = {150.0f, 0.0f}, .size = {270.0f, 80.0f},
                              .accent = palette::magenta, .captionSize = 34.0f, .parent = &langs});
  en.setEnabled(false);
  ru.setEnabled(false);
  // The same two buttons go to two components: Tutoriall holds them as part of the tutorial, while
  // SelectLanguage takes the presses bound below.
  tut.lang1 = en;
  tut.lang2 = ru;
  auto& select = langs.add<SelectLanguage>();
  select.Lang1 = en;
  select.Lang2 = ru;
  // The rebuilt screen goes on where this one was: a replay at its step, a first run by "tut".
  const int index = s.index();
  // Runs after a language is picked. A replay on step 4 carries 4 over, a first run carries 0, and
  // then the same scene is loaded again. If the tutorial is already gone nothing is carried, but
  // the scene still reloads.
  select.onChanged = [&e, index, ref = Ref<Tutoriall>(tut)] {
    if (const Tutoriall* x = ref.get()) ui::carryOver(e, kCarriedStep, x->replaying() ? x->step() : 0);
    e.loadScene(index);
  };
  ui::bind(en, select, &SelectLanguage::en);
  ui::bind(ru, select, &SelectLanguage::ru);

  // The carried value must be looked at before the stored step. Say a first run stands at "tut" 3
  // and the language is changed: 0 is carried, so no replay starts and the run goes on from 3.
  // With the stored step checked first, 3 >= 2 would send the player back to step 1 as a replay.
  // This comes last, when the lists and the language buttons are in place.
  if (const std::optional<int> carried = ui::takeCarried(e, kCarriedStep)) {
    if (*carried > 0) tut.replayFrom(*carried);
  } else if (e.prefs().getInt(keys::tut) >= 2) {
    tut.replayFrom(1);
  }
  return tut;
}

}  // namespace hx
