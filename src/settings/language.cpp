/*
 * Keeps the language choice in the preferences: the switch writes it and disables the matching
 * button, while labels read it once, when created. A label already on screen therefore keeps its
 * text until it is created again, which onChanged gives its owner the chance to do.
 */
#include "settings/language.hpp"

#include "core/keys.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"

namespace hx {

void SelectLanguage::onCreate() {
  Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(keys::lang)) prefs.setString(keys::lang, "en");
  const std::string lang = prefs.getString(keys::lang);
  // A stored value other than these two leaves both buttons as they were.
  if (lang == "en") show(true);
  if (lang == "ru") show(false);
}

void SelectLanguage::en() {
  engine().prefs().setString(keys::lang, "en");
  show(true);
  if (onChanged) onChanged();
}

void SelectLanguage::ru() {
  engine().prefs().setString(keys::lang, "ru");
  show(false);
  if (onChanged) onChanged();
}

void SelectLanguage::show(bool english) {
  if (Button* b = Lang1.get()) b->interactable = !english;
  if (Button* b = Lang2.get()) b->interactable = english;
}

void TextLanguage::onCreate() {
  Label* label = object().get<Label>();
  if (!label) return;
  const std::string lang = engine().prefs().getString(keys::lang);
  if (lang == "en") label->text = English;
  if (lang == "ru") label->text = Russian;
}

}  // namespace hx
