#pragma once
// SIGTERM and SIGINT for runs without a window: the run ends after its frame and leaves as a
// closed window does (store written out, --stats printed, exit 0). A window gets them as SDL's
// quit event instead.
namespace hx {

void catchStopSignals();
[[nodiscard]] bool stopAsked() noexcept;

}  // namespace hx
