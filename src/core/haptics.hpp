#pragma once
// What the player feels on a phone: a short pulse when the hero meets a wall, a tick on a pickup.
namespace hx {

class Engine;

enum class Buzz { Hit, Tick };

inline constexpr int kHitPulseMs = 40;
inline constexpr int kTickPulseMs = 12;

// Pulses when the device vibrates and the player has left "vibration" on.
void buzz(Engine& engine, Buzz what);

}  // namespace hx
