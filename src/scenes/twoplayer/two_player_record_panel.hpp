#pragma once
// The main menu's two-player best and its new-record window. The menu shows either this
// panel or the survival one; the settings switch swaps them by showing one and hiding the other.
#include "engine/core/scene.hpp"

namespace hx {

// Builds the panel (named "Record2PlayerPanel") and its window; the panel starts shown or hidden.
GameObject& buildTwoPlayerRecordPanel(Scene& s, bool shown);

}  // namespace hx
