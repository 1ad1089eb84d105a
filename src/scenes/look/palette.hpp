#pragma once
// Moved to the kit; kept so older includes build.
#include "ui/palette.hpp"
