#pragma once
// The language switch ("lang": "en" or "ru") and labels that carry both of their texts.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

// The button of the language in force is the unusable one.
class SelectLanguage : public Component {
 public:
  Ref<Button> Lang1;  // English
  Ref<Button> Lang2;  // Russian
  // Runs after a press stored the new language (the menu reloads its screen).
  std::function<void()> onChanged;

  void en();
  void ru();
  void onCreate() override;

 private:
  void show(bool english);
};

// Sets its label to the text of the stored language when created.
class TextLanguage : public Component {
 public:
  std::string English;
  std::string Russian;
  [[nodiscard]] int creationOrder() const noexcept override { return -90; }
  void onCreate() override;
};

}  // namespace hx
