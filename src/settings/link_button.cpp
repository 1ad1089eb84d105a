/*
 * Hands the component's stored address to the device to open.
 */
#include "settings/link_button.hpp"

#include "engine/core/engine.hpp"

namespace hx {

void openurl::openUrl() { engine().device().openLink(url); }

}  // namespace hx
