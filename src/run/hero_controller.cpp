/*
 * Turns the hero about the origin while a side is held and settles what a "Dead" contact means
 * from the stored `gs` value. At 0 the run is lost, and the panel follows a second later. At 1 or
 * 2 the contact wins with that many stars, and from 3 on the tick itself leads to a three-star
 * win.
 */
#include "run/hero_controller.hpp"

#include "core/haptics.hpp"
#include "core/keys.hpp"
#include "engine/contacts/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "engine/widgets/sprite.hpp"

namespace hx {

std::string DPlayer::starsKey() const { return keys::curentLVL(curentLVL); }
std::string DPlayer1::starsKey() const { return keys::curentLVL1(curentLVL); }

void DPlayer::onCreate() {
  Prefs& p = engine().prefs();
  lvlnext = p.getInt(unlockedKey());
  if (!p.hasKey(keys::msr)) p.setFloat(keys::msr, 170.0f);
  if (!p.hasKey(keys::msl)) p.setFloat(keys::msl, 170.0f);
  moveSpeedLeft = p.getFloat(keys::msl);
  moveSpeedRight = p.getFloat(keys::msr);
}

// A kept hero stays in the scene after a loss, so the disabled collider is what tells that it is
// out of play.
bool DPlayer::inPlay() const {
  const GameObject* body = playerr.get();
  if (!body || !live()) return false;
  const auto* collider = body->get<Collider>();
  return !collider || collider->enabled();
}

void DPlayer::LeftButtonDown() {
  left = true;
  // Keys still reach the turn buttons behind an end panel; a hero out of play stays silent.
  if (auto* s = haha.get(); s && inPlay()) s->play();
}

void DPlayer::LeftButtonUp() {
  left = false;
  callLater(&DPlayer::ha, 0.4f);
}

void DPlayer::RightButtonDown() {
  right = true;
  if (auto* s = haha.get(); s && inPlay()) s->play();
}

void DPlayer::RightButtonUp() {
  right = false;
  callLater(&DPlayer::ha, 0.4f);
}

void DPlayer::ha() {
  if (auto* s = haha.get()) s->stop();
}

void DPlayer::tick() {
  // A constant angle per tick: the turn does not follow the time scale.
  const float step = engine().time().fixedDeltaTime();
  // At a fixed step of 0.02, a speed of 170 turns the hero by 3.4 per tick.
  if (left) object().rotateAround({0.0f, 0.0f}, moveSpeedLeft * step);
  if (right) object().rotateAround({0.0f, 0.0f}, -moveSpeedRight * step);
  if (engine().prefs().getInt(keys::gs) >= 3) callLater(&DPlayer::ovv, 0.2f);
}

void DPlayer::onTrigger(GameObject& other) {
  if (other.tag() != "Dead") return;
  buzz(engine(), Buzz::Hit);
  const int s = engine().prefs().getInt(keys::gs);
  if (s == 0) {
    if (auto* d = deathSound.get()) d->play();
    deathh.setActive(true);
    pauseButton.setActive(false);
    endBody();
    spawner.setActive(false);
    callLater(&DPlayer::over, 1.0f);
  } else if (s == 1 || s == 2) {
    deathh.setActive(true);
    pauseButton.setActive(false);
    playerr.destroy();
    spawner.setActive(false);
    win.setActive(true);
    recordWin(s);
  }
}

void DPlayer::ovv() {
  pauseButton.setActive(false);
  playerr.destroy();
  spawner.setActive(false);
  win.setActive(true);
  recordWin(3);
}

// Stored values only rise, so recording the same win again changes nothing. With `lvlnext` at 3,
// winning level 5 stores 5 and winning level 2 leaves 3; two stars never replace three.
void DPlayer::recordWin(int stars) {
  Prefs& p = engine().prefs();
  if (curentLVL >= lvlnext) {
    lvlnext = curentLVL;
    p.setInt(unlockedKey(), lvlnext);
  }
  const std::string key = starsKey();
  if (p.getInt(key) < stars) p.setInt(key, stars);
}

void DPlayer::endBody() {
  GameObject* body = playerr.get();
  if (!body) return;
  if (!keepHero) {
    body->destroy();
    return;
  }
  // Only alpha and collider change here, the two things ResumeButton sets back on the body.
  if (auto* sprite = body->get<Sprite>()) sprite->color.a = 0.0f;
  if (auto* collider = body->get<Collider>()) collider->setEnabled(false);
}

void DPlayer::over() {
  GameOverPanel.setActive(true);
  if (!keepHero) {
    object().destroy();
    return;
  }
  // A turn still held at the loss would otherwise go on by itself after a resume.
  left = false;
  right = false;
  setEnabled(false);
}

}  // namespace hx
