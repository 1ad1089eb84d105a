/*
 * Banks spins and turns them into prizes. A spin comes from the timer, which also refills the ad
 * allowance, or from a rewarded video, which uses up one of that allowance; both counts live in
 * the store, and the fixed step copies them to labels and buttons. klick() takes a spin and starts
 * the routine that steps the wheel, rests it on a sector and pays. spinning_ is held from the
 * press to the payment, which keeps a second routine from starting.
 */
#include "rewards/fortune_wheel.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/keys.hpp"
#include "core/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/widgets.hpp"
#include "rewards/timed_wait.hpp"
#include "rewards/wheel_prizes.hpp"
#include "services/rewarded.hpp"

namespace hx {
namespace {

void setUsable(const ObjectRef& o, bool on) {
  if (auto* obj = o.get())
    if (auto* b = obj->get<Button>()) b->interactable = on;
}

// Exact halves go to the even neighbour under the default rounding mode: 7.5 gives 8, and so does
// 8.5.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

float ruletkafortun::secondsLeft() const {
  return wait::secondsLeft(lastOpen1, engine().clock().localTicks(), msToWait);
}

bool ruletkafortun::isReady() const { return secondsLeft() < 0.0f; }

void ruletkafortun::repairStored() {
  Prefs& p = engine().prefs();
  // Negative counts cannot come from play; the allowance never exceeds what a timer claim gives.
  if (p.getInt(keys::spin) < 0) p.setInt(keys::spin, 0);
  if (const int a = p.getInt(keys::adsnr); a < 0 || a > kAdAllowance) p.setInt(keys::adsnr, a < 0 ? 0 : kAdAllowance);
}

void ruletkafortun::onCreate() {
  Prefs& p = engine().prefs();
  if (const auto start = wait::storedStart(p, keys::lastOpen1, engine().clock().localTicks())) lastOpen1 = *start;
  Timer = Timertext;
  if (!isReady())
    if (auto* b = TimerButton.get()) b->interactable = false;
}

void ruletkafortun::fixedStep() {
  repairStored();
  const Prefs& p = engine().prefs();
  adsnr = p.getInt(keys::adsnr);
  spin = p.getInt(keys::spin);
  if (auto* l = xads.get()) l->text = std::to_string(adsnr);
  if (auto* l = xtext.get()) l->text = std::to_string(xxx);
  if (auto* l = spintext.get()) l->text = std::to_string(spin);
  setUsable(ads, adsnr > 0);
  // One spin at a time: a second routine would pay twice for one turn and stop between sectors.
  const bool canStart = spin > 0 && !spinning_;
  setUsable(buton, canStart);
  canWeTurn = canStart;
  auto* timerButton = TimerButton.get();
  if (timerButton && isReady()) timerButton->interactable = true;
  if (timerButton && !timerButton->interactable) {
    if (auto* l = Timer.get()) {
      const float x = secondsLeft();
      // With 3725 seconds left, h is 1 and r is 125, which prints as 1h 02m 05s.
      const long long h = static_cast<long long>(x) / 3600;
      const long long r = static_cast<long long>(x - static_cast<float>(h * 3600));
      l->text = fmt::format("{}h {:02d}m {:02d}s ", h, r / 60, r % 60);
    }
  }
}

void ruletkafortun::klicktimer() {
  // The timer as of now: a second press finds the claim just made.
  if (!isReady()) return;
  Prefs& p = engine().prefs();
  lastOpen1 = engine().clock().localTicks();
  wait::restart(p, keys::lastOpen1, lastOpen1);
  adsnr = kAdAllowance;
  p.setInt(keys::adsnr, adsnr);
  spin = std::max(0, p.getInt(keys::spin)) + 1;
  p.setInt(keys::spin, spin);
  if (auto* b = TimerButton.get()) b->interactable = false;
}

void ruletkafortun::klickads() {
  Prefs& p = engine().prefs();
  if (p.getInt(keys::adsnr) <= 0) return;
  // The spin comes with the video, in the same call, or not at all.
  if (!ads::showRewarded(engine())) return;
  // Read again after the video, so the new count builds on what the store holds now, not on the
  // value tested above.
  adsnr = p.getInt(keys::adsnr) - 1;
  spin = std::max(0, p.getInt(keys::spin)) + 1;
  p.setInt(keys::adsnr, adsnr);
  p.setInt(keys::spin, spin);
}

void ruletkafortun::klick() {
  Prefs& p = engine().prefs();
  if (p.getInt(keys::spin) <= 0 || !canWeTurn || spinning_) return;
  spin = p.getInt(keys::spin) - 1;
  spinning_ = true;
  startRoutine(TurnTheWheel());
  p.setInt(keys::spin, spin);
}

float ruletkafortun::zAngle() const {
  float a = std::fmod(object().localRotation, 360.0f);
  // fmod keeps the sign, so an angle of -90 has to become 270 before a sector is looked up.
  if (a < 0.0f) a += 360.0f;
  return a;
}

void ruletkafortun::turnStep() {
  object().localRotation = std::fmod(zAngle() + kStep, 360.0f);
  if (onTurned) onTurned();
}

Routine ruletkafortun::TurnTheWheel() {
  setUsable(buton, false);
  canWeTurn = false;
  numberOfTurns = engine().random().range(15, 70);
  speed = 0.001f;
  const int n = numberOfTurns;
  // These marks slow the wheel towards its end. For n = 20 they are 10, 14 and 18: steps 0 to 14
  // wait 0.001 seconds, 15 to 18 wait 0.05, and step 19 waits 0.2.
  const int fast = roundHalfEven(0.5 * n);
  const int slower = roundHalfEven(0.7 * n);
  const int slowest = roundHalfEven(0.9 * n);
  for (int i = 0; i < n; ++i) {
    turnStep();
    if (i > fast) speed = 0.001f;
    if (i > slower) speed = 0.05f;
    if (i > slowest) speed = 0.2f;
    co_await waitSeconds(speed);
  }
  // Sectors lie 45 degrees apart and a step is half of that, so the wheel may stop between two.
  // From 0, 17 steps end at 22.5, which rounds to 22, and one more step brings it to 45. That
  // extra step is not counted in numberOfTurns.
  if (roundHalfEven(zAngle()) % 45 != 0) turnStep();
  watWeWin = roundHalfEven(zAngle());
  const wheel::Prize& prize = wheel::kPrizes[static_cast<std::size_t>(wheel::sectorAt(watWeWin))];
  wallet::add(engine().prefs(), prize.key, prize.amount);
  spinning_ = false;
  // Usable again only with a spin banked, so the button does not flash on for one frame.
  canWeTurn = engine().prefs().getInt(keys::spin) > 0;
  setUsable(buton, canWeTurn);
  // Called last, so a listener finds the prize paid and spinning() already false.
  if (onLanded) onLanded(wheel::sectorAt(watWeWin));
}

}  // namespace hx
