#pragma once
// How the game's components talk to the advertising service.
#include <string_view>

namespace hx {
class Engine;
}

namespace hx::ads {

// When a component that offers videos is created: initialise the service if the device
// supports it (test mode off), and make sure something can show the videos.
void initialiseIfSupported(Engine& engine, std::string_view gameId);
// The same without asking whether the device is supported; the service may refuse.
void initialise(Engine& engine, std::string_view gameId);
// Shows the rewarded placement if a video is ready. True when it was shown: the caller grants
// its reward at once, without waiting for the outcome.
bool showRewarded(Engine& engine);
// The same placement for a video that pays nothing (the support button): the overlay says so.
bool showWithoutReward(Engine& engine);

}  // namespace hx::ads
