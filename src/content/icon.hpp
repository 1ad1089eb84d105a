#pragma once
// The game's icons, drawn from shapes by drawIcon; every picture in the game is ours.
#include "engine/core/math.hpp"
#include "engine/widgets/icon.hpp"

namespace hx {

class Painter;

// None must stay first: it is the engine's "no icon".
enum class Icon {
  None, Left, Right, Pause, Play, Restart, Home, Close, Crystal, Coin, Shield, Shrink, Clock,
  Energy, Key, Trophy, Star, Video, Gear, Cart, Gift, Lock, Hero, Levels, Wheel, Mission,
  // The revive token, the balance a resume spends: a round token with a heart, nothing like a crystal.
  Token
};

// The painter's icon art: draws one icon in a square of side `size`.
void drawIcon(Painter& p, IconId which, Vec2 c, float size, Color col);

}  // namespace hx
