#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace hx {

// Opens a page in the system browser.
class openurl : public Component {
 public:
  std::string url;
  void openUrl();
};

}  // namespace hx
