#pragma once
// Helpers that yield to the game thread. On a busy device a helper at the game thread's own
// priority takes its turns: the window's start and the first frame then wait for it.
#include <functional>

namespace hx {

// Runs `start` on a short-lived thread of lower priority and waits for it. Threads it starts
// (std::async, std::thread) keep that priority, as a new thread takes its starter's.
void startInBackground(const std::function<void()>& start);

}  // namespace hx
