#pragma once
// The desktop's session bus, reached only where it already runs: nothing of ours starts one.
#include <string>

namespace hx {

// Where the session bus listens (its variable, else the runtime folder's socket); empty when none is known.
[[nodiscard]] std::string sessionBusAddress();

// With no session bus known, SDL's video start would run the bus's launcher (a helper program
// looked up through PATH, which may leave a bus daemon behind) before the window opens; this
// marks the bus as absent for the process instead. A known bus is left as it is.
void keepSessionBusUnstarted();

}  // namespace hx
