// The settings panel as a scene editor would have saved it.
#include "scenes/settings/settings_panel.hpp"

#include <cmath>
#include <string>

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "scenes/settings/settings_texts.hpp"
#include "settings/language.hpp"
#include "settings/link_button.hpp"
#include "settings/link_config.hpp"
#include "settings/settings.hpp"
#include "settings/sliders.hpp"
#include "settings/speed_preview.hpp"
#include "ui/bind.hpp"
#include "ui/carry_over.hpp"
#include "ui/modal.hpp"
#include "ui/widgets.hpp"

namespace hx {
namespace {

// Sizes are in canvas units. A control's `at` is its centre, so the widths below are halved
// wherever an edge is worked out.
constexpr float kCardWidth = 960.0f;
constexpr float kTrackWidth = 560.0f;
// The left edge shared by the captions, 50 inside the card: -480 + 50 = -430. A left-aligned label
// adds half its own width to this, so a 520-wide caption is centred at -430 + 260 = -170 and still
// starts at -430.
constexpr float kRowLeft = -kCardWidth / 2.0f + 50.0f;
// Written just before a language change reloads the scene and looked up at the end of the next
// build; both uses must name the same key.
constexpr std::string_view kReopenSettings = "SettingsReopen";

// Shows the value of the slider it sits beside, formatted by `text`.
class SliderValue : public Component {
 public:
  // The slider and the label are held as refs and looked up again on each tick, so the component
  // does nothing when either is gone or no formatter was given.
  Ref<Slider> slider;
  Ref<Label> label;
  std::function<std::string(float)> text;
  // Polls instead of listening for changes: the text follows the value whoever moved it, be it a
  // finger or code that set the slider.
  void tick() override {
    Slider* s = slider.get();
    Label* l = label.get();
    if (s && l && text) l->text = text(s->value());
  }
};

// Builds one slider row around `y`: caption above, track below, value to the right. `Stored` is
// the component put beside the slider on the track's object, which lets one builder serve both
// speeds and both volumes. `mark` places a gold tick on the track; its default of -1 lies outside
// both ranges used here (90 to 400 and 0 to 1), so no tick is drawn.
template <class Stored>
Slider& slider(ui::Modal& m, Scene& s, const std::string& name, const std::string& caption, float y, float lo,
               float hi, Color accent, std::function<std::string(float)> valueText, float mark = -1.0f) {
  m.label({.name = name + " Caption", .text = caption, .at = {kRowLeft + 520.0f / 2.0f, y + 46.0f}, .px = 40.0f,
           .color = palette::white, .align = Align::Left, .size = {520.0f, 56.0f}});
  // The track is the touch area: a finger anywhere on it sets the value.
  Button& track = m.button({.name = name, .at = {-60.0f, y - 24.0f}, .size = {kTrackWidth, 64.0f}, .accent = accent,
                            .fill = Color::rgb(0x0B0820, 0.0f)});
  // The track is a button just to receive touches, so the button's click is turned off for it.
  track.clickSound = false;
  GameObject& t = track.object();
  auto& back = ui::panel(s, {.name = name + " Track", .at = {0.0f, 0.0f}, .size = {kTrackWidth, 14.0f},
                             .border = accent.withAlpha(0.5f), .fill = palette::deep, .radius = 7.0f,
                             .borderWidth = 2.0f, .parent = &t, .order = m.order(ui::order::Text)});
  (void)back;
  // The coloured bar lives on the track's own object, which is why `sl.fill` below is given that
  // object. Its back is fully transparent, leaving the dark track panel visible where the bar does
  // not reach.
  auto& bar = t.add<FillImage>();
  bar.size = {kTrackWidth, 14.0f};
  bar.color = accent;
  bar.back = Color::rgb(0x000000, 0.0f);
  bar.order = m.order(ui::order::Text);
  // Maps the value to an offset from the track's centre. With a range of 90 to 400, a mark of 170
  // gives (80 / 310 - 0.5) * 560, about -135, left of the middle. A mark outside the range is
  // skipped, so the tick never lands off the track.
  if (mark >= lo && mark <= hi) {
    const float x = ((mark - lo) / (hi - lo) - 0.5f) * kTrackWidth;
    ui::panel(s, {.name = name + " Default", .at = {x, 0.0f}, .size = {6.0f, 46.0f}, .border = palette::gold,
                  .fill = palette::gold, .radius = 3.0f, .borderWidth = 0.0f, .parent = &t,
                  .order = m.order(ui::order::ControlText)});
  }
  Panel& knob = ui::panel(s, {.name = name + " Knob", .at = {0.0f, 0.0f}, .size = {52.0f, 52.0f}, .border = accent,
                              .fill = palette::white, .radius = 26.0f, .borderWidth = 5.0f, .parent = &t,
                              .order = m.order(ui::order::Top)});
  auto& sl = t.add<Slider>();
  sl.minValue = lo;
  sl.maxValue = hi;
  sl.fill = t;
  sl.knob = knob.object();
  // Added after the slider has its range, bar and knob, so the component finds a finished slider
  // beside it on the same object.
  t.add<Stored>();
  Label& value = m.label({.name = name + " Value", .text = "", .at = {330.0f, y - 24.0f}, .px = 40.0f,
                          .color = accent, .align = Align::Right, .size = {170.0f, 56.0f}});
  auto& shown = t.add<SliderValue>();
  shown.slider = sl;
  shown.label = value;
  // The formatter moves into the component and runs there long after this function has returned,
  // so it must own or safely outlive whatever it captures.
  shown.text = std::move(valueText);
  return sl;
}

// A switch kept under `key`: 1 on, 0 off, and `unset` while the player has not chosen.
Toggle& toggle(ui::Modal& m, const SettingsTexts& t, const std::string& name, SettingsText caption, SettingsText hint,
               float y, std::string_view key, int unset = 0) {
  m.label({.name = name + " Caption", .text = t[caption], .at = {kRowLeft + 600.0f / 2.0f, y + 20.0f}, .px = 40.0f,
           .align = Align::Left, .size = {600.0f, 56.0f}});
  // The hint box runs from -430 to 220, and the button's left edge is at 330 - 95 = 235. A wider
  // hint would run under the switch.
  m.label({.name = name + " Hint", .text = t[hint], .at = {kRowLeft + 650.0f / 2.0f, y - 26.0f}, .px = 34.0f, .color = palette::dim,
           .align = Align::Left, .size = {650.0f, 44.0f}});
  Button& b = m.button({.name = name, .caption = t[SettingsText::Off], .at = {330.0f, y}, .size = {190.0f, 84.0f},
                        .captionSize = 40.0f});
  auto& tg = b.object().add<Toggle>();
  tg.onCaption = t[SettingsText::On];
  tg.offCaption = t[SettingsText::Off];
  // An empty key means the switch neither loads nor stores anything here; the two-player switch
  // uses this and sets its own handler.
  if (!key.empty()) {
    Engine& e = b.engine();
    // The stored state is applied before the handler below is attached, so showing a default does
    // not write it to the prefs. A key that was never stored reads as `unset`, and a stored value
    // other than 1 shows as off.
    tg.setIsOn(e.prefs().getInt(key, unset) == 1, false);
    // The key is captured as a view, not copied: its characters must outlive the switch, as the
    // constants in `keys` do.
    tg.onValueChanged = [&e, key](bool on) { e.prefs().setInt(key, on ? 1 : 0); };
  }
  return tg;
}

// Walks the whole tree under `o` and gives each widget the same alpha; `o` itself is left to the
// caller. The value replaces the widget's alpha instead of multiplying it, so a widget on the card
// cannot keep a different one of its own through a fade. Colours with their own transparency are
// not touched.
void fadeChildren(GameObject& o, float alpha) {
  for (GameObject* child : o.children()) {
    for (const auto& c : child->components())
      if (auto* w = dynamic_cast<Widget*>(c.get())) w->alpha = alpha;
    fadeChildren(*child, alpha);
  }
}

// Rounds to the nearest whole degree, halves away from zero: 212.5 is shown as 213.
std::string degrees(const SettingsTexts& t, float v) {
  return t.format(SettingsText::DegreesPerSecond, {std::to_string(static_cast<int>(std::lround(v)))});
}

}  // namespace

// The handlers set up here outlive this call, so they capture the engine, refs and copies, not the
// modal or other locals. The settings component is made before the switches and buttons because
// they are bound to it.
std::function<void()> buildSettingsPanel(Scene& s, const SettingsPanelRefs& refs) {
  // Captions are copied into the labels as they are built, so another language needs the panel
  // built again; the language buttons do this by reloading the scene.
  const SettingsTexts t(s, kSettingsTexts);
  ui::Modal m(s, {.name = "SettingsPanel", .base = ui::order::kShop + 20, .cardSize = {kCardWidth, 1640.0f},
                  .border = palette::cyan, .cardFill = Color::rgb(0x0B0820),
                  // The card covers nearly the whole screen: an opaque shade costs no blending.
                  .shade = Color::rgb(0x05040F)});
  GameObject& card = m.card();

  // The switch's effect on the menu runs while the panel is closed too, so it sits outside it.
  auto& settings = ui::node(s, "SettingsManager", {0.0f, 0.0f}).add<Settings>();
  // The component gets both the panel's root and the card: the root is what shows or hides the
  // whole panel, while the card carries the sliding animation.
  settings.settings = m.root();
  settings.settingPanel = card;
  settings.record1Player = refs.record1;
  settings.record2Player = refs.record2;
  settings.buttonShop = refs.shopButton;
  settings.ShopLock = refs.shopLock;

  m.label({.name = "SettingsTitle", .text = t[SettingsText::Title], .at = {0.0f, 740.0f}, .px = 84.0f,
           .color = palette::cyan, .size = {800.0f, 110.0f}, .glow = true});

  const std::string switchName = "Two Players Switch";
  Toggle& two = toggle(m, t, switchName, SettingsText::TwoPlayers, SettingsText::TwoPlayersHint, 590.0f, {});
  settings.Player2toggle = two.object();
  // The new state is not passed on; the component was given the switch's object just above. The
  // ref makes the handler do nothing once the component is gone.
  two.onValueChanged = [ref = Ref<Settings>(settings)](bool) {
    if (Settings* x = ref.get()) x->Player2Toggle();
  };

  // Copies the texts into the lambda, because the slider values go on formatting with them after
  // the builder returns.
  const auto speedText = [t](float v) { return degrees(t, v); };
  const std::string speedLeftName = "Speed Left", speedRightName = "Speed Right";
  const std::string musicName = "Music Volume", soundName = "Sound Volume";
  slider<mSpeedL>(m, s, speedLeftName, t[SettingsText::SpeedLeft], 440.0f, 90.0f, 400.0f, palette::cyan, speedText,
                  kDefaultTurnSpeed);
  slider<mSpeedR>(m, s, speedRightName, t[SettingsText::SpeedRight], 290.0f, 90.0f, 400.0f, palette::magenta,
                  speedText, kDefaultTurnSpeed);
  m.label({.name = "SpeedDefaultNote", .text = t[SettingsText::SpeedDefault], .at = {kRowLeft + 420.0f / 2.0f, 190.0f}, .px = 34.0f,
           .color = palette::gold, .align = Align::Left, .size = {420.0f, 44.0f}});

  // The live preview: a hero dot turning on a small orbit at the chosen speeds.
  GameObject& preview = ui::node(s, "SpeedPreview", {330.0f, 175.0f}, &card);
  // A corner radius of half the size turns the square panel into a circle.
  ui::panel(s, {.name = "SpeedPreviewOrbit", .size = {140.0f, 140.0f}, .border = palette::violet.withAlpha(0.6f),
                .fill = Color::rgb(0x000000, 0.0f), .radius = 70.0f, .borderWidth = 3.0f, .parent = &preview,
                .order = m.order(ui::order::Text)});
  Panel& dot = ui::panel(s, {.name = "SpeedPreviewHero", .size = {30.0f, 30.0f}, .border = palette::white,
                             .fill = palette::cyan, .radius = 15.0f, .borderWidth = 3.0f, .parent = &preview,
                             .order = m.order(ui::order::Control)});
  auto& turning = preview.add<SpeedPreview>();
  turning.dot = dot.object();
  // Half of the orbit's 140, so the dot's centre rides on the drawn ring. Change both together.
  turning.radius = 70.0f;

  // Volumes run from 0 to 1 and are shown as whole percents: 0.256 gives 26%.
  const auto percent = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%"; };
  slider<audioSlider>(m, s, musicName, t[SettingsText::Music], 40.0f, 0.0f, 1.0f, palette::lime, percent);
  slider<soundSlider>(m, s, soundName, t[SettingsText::Sound], -110.0f, 0.0f, 1.0f, palette::orange, percent);

  // Language: the button of the language in force is the unusable one; a press rebuilds the menu.
  m.label({.name = "LanguageCaption", .text = t[SettingsText::Language], .at = {kRowLeft + 300.0f / 2.0f, -230.0f}, .px = 40.0f,
           .align = Align::Left, .size = {300.0f, 56.0f}});
  Button& en = m.button({.name = "English", .caption = t[SettingsText::English], .at = {30.0f, -230.0f},
                         .size = {250.0f, 84.0f}, .captionSize = 38.0f});
  Button& ru = m.button({.name = "Russian", .caption = t[SettingsText::Russian], .at = {310.0f, -230.0f},
                         .size = {250.0f, 84.0f}, .accent = palette::magenta, .captionSize = 38.0f});
  auto& select = m.root().add<SelectLanguage>();
  select.Lang1 = en;
  select.Lang2 = ru;
  Engine& e = s.engine();
  // The index is copied now, so the handler can ask for this scene again without holding on to the
  // scene itself.
  const int sceneIndex = s.index();
  // The panel comes back open on the rebuilt menu: the player chose a language, not to leave.
  select.onChanged = [&e, sceneIndex] {
    // The note must be left before the reload is asked for, since the rebuilt panel looks for it
    // at the end of its own build.
    ui::carryOver(e, kReopenSettings, 1);
    e.loadScene(sceneIndex);
  };
  ui::bind(en, select, &SelectLanguage::en);
  ui::bind(ru, select, &SelectLanguage::ru);

  const std::string calmName = "Calm Visuals";
  toggle(m, t, calmName, SettingsText::CalmVisuals, SettingsText::CalmHint, -345.0f, keys::calmVisuals);
  const std::string contrastName = "High Contrast";
  toggle(m, t, contrastName, SettingsText::HighContrast, SettingsText::ContrastHint, -450.0f, keys::highContrast);
  // The best run's faint hero in every run; on until the player turns it off.
  const std::string ghostName = "Ghost";
  // The last argument is what a missing pref reads as, so a player who never touched the switch
  // sees it on. The two switches above leave it at 0 and start off.
  toggle(m, t, ghostName, SettingsText::Ghost, SettingsText::GhostHint, -555.0f, keys::ghost, 1);
  // Only a device that vibrates has the switch; on there until the player turns it off.
  const bool vibrates = s.engine().device().canVibrate();
  if (vibrates) {
    const std::string vibrationName = "Vibration";
    toggle(m, t, vibrationName, SettingsText::Vibration, SettingsText::VibrationHint, -660.0f, keys::vibration, 1);
  }
  // With the vibration row the buttons keep the switches' step of 105: -660 - 105 = -765. They
  // then reach down to -815, just inside the card's edge at -820, so no further row fits without a
  // taller card. Without that row they move up to -680.
  const float bottomRow = vibrates ? -765.0f : -680.0f;

  Button& link = m.button({.name = "Link", .caption = t[SettingsText::Link], .at = {-210.0f, bottomRow},
                           .size = {400.0f, 100.0f}, .accent = palette::violet, .captionSize = 36.0f});
  auto& url = link.object().add<openurl>();
  url.url = links::about();
  ui::bind(link, url, &openurl::openUrl);
  Button& close = m.button({.name = "Settings Close", .caption = t[SettingsText::Close], .icon = Icon::Close,
                            .at = {230.0f, bottomRow}, .size = {400.0f, 100.0f}, .accent = palette::red,
                            .captionSize = 40.0f, .keys = {}, .back = true});
  ui::bind(close, settings, &Settings::ExitSettings);

  // Opening slides and fades the card in, then reports that the panel is open; closing ("go")
  // slides it away, and the settings clock hides the whole panel 1.1 s after the press. A slide
  // keeps every text at its size, so no letters are made anew while it moves.
  auto& anim = card.add<Animator>();
  // Each slide starts in the pose of the state before it, so nothing jumps: "Opening" begins as
  // "Idle" looks and "Closing" begins as "Open" looks. "Closing" has no next state and stays faded
  // out. Its 0.45 s must remain shorter than the 1.1 s after which the panel is hidden, or the
  // slide would be cut off.
  anim.states = {
      {.name = "Idle", .poses = {Pose{.offset = {0.0f, -90.0f}, .alpha = 0.0f}}, .next = {}},
      {.name = "Opening", .poses = {Pose{.offset = {0.0f, -90.0f}, .alpha = 0.0f}, Pose{}}, .tween = true, .easing = PoseEase::OutBack,
       .duration = 0.35f, .next = "Open"},
      {.name = "Open", .poses = {Pose{}}, .next = {}},
      {.name = "Closing", .poses = {Pose{}, Pose{.offset = {0.0f, -90.0f}, .alpha = 0.0f}}, .tween = true, .easing = PoseEase::InBack,
       .duration = 0.45f, .next = {}},
  };
  // "go" is listed from "Open" alone. "Opening" gets there through its `next`, and nothing leads
  // into "Opening" by trigger: the returned function plays it by name.
  anim.transitions = {{.from = "Open", .trigger = "go", .to = "Closing"}};
  auto& opened = card.add<AnimSetting>();
  opened.settings = settings.object();
  anim.onEnd = [ref = Ref<AnimSetting>(opened)](const std::string& state) {
    // The animator reports other states here too; without this check the end of "Closing" would
    // also report the panel as open.
    if (state != "Opening") return;
    if (AnimSetting* a = ref.get()) a->BoolSettings();
  };
  // The animator fades the card itself; everything on the card fades with it.
  anim.onPose = [cardRef = ObjectRef(card)](const Pose& p) {
    if (GameObject* c = cardRef.get()) fadeChildren(*c, p.alpha);
  };

  // After a language change the panel starts in "Open" with no slide. "Opening" is not played
  // then, so `onEnd` would not report the panel as open, and the report is made here directly.
  if (ui::takeCarried(e, kReopenSettings)) {
    m.root().setActive(true);
    anim.entry = "Open";
    opened.BoolSettings();
  }

  // Refs are copied out for the returned function, because the modal and the other locals end with
  // this call.
  const ObjectRef root = m.root();
  const Ref<Animator> animator = anim;
  // The root is switched on before the animation is played, as the animator sits on the card
  // inside it. Playing "Opening" by name also works after an earlier close, when the animator was
  // left in "Closing".
  return [root, animator] {
    root.setActive(true);
    if (Animator* a = animator.get()) a->play("Opening");
  };
}

}  // namespace hx
