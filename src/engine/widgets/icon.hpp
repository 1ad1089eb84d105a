#pragma once
// Icons drawn from shapes; every picture in the game is ours.
namespace hx {

enum class Icon {
  None, Left, Right, Pause, Play, Restart, Home, Close, Crystal, Coin, Shield, Shrink, Clock,
  Energy, Key, Trophy, Star, Video, Gear, Cart, Gift, Lock, Hero, Levels, Wheel, Mission
};

}  // namespace hx
