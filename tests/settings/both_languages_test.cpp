// Every screen of the game built under "en" and under "ru": each fixed text is translated, fits
// its box at the size it is drawn, and is large enough to read on a phone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/app.hpp"
#include "content/icon.hpp"
#include "core/keys.hpp"
#include "engine/render/painter.hpp"
#include "engine/widgets/widgets.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"

namespace hx {
namespace {

struct Seen {
  std::string text;
  float width = 0.0f;  // what it may take, canvas pixels (0: no box)
  float px = 0.0f;
};

// Texts that are the same in both languages on purpose: names, the title, symbols.
const std::set<std::string> kSameInBoth{"HEXORBIT", "ENGLISH", "РУССКИЙ", "OK", "VS", "P1", "P2", "x1", "x2", "x4",
                                     "★"};  // a star mark is a picture, not a word

// Latin or Cyrillic letters: a text of digits and symbols (a star, a crystal glyph) needs no
// translation.
bool hasLetters(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (std::isalpha(c)) return true;
    // Cyrillic is U+0400 to U+04FF: lead bytes 0xD0 to 0xD3.
    if (c >= 0xD0 && c <= 0xD3) return true;
  }
  return false;
}

void collect(GameObject& o, const std::string& path, std::map<std::string, Seen>& out) {
  const std::string here = path + "/" + o.name();
  const Affine m = o.worldMatrix();
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  int i = 0;
  for (const auto& c : o.components()) {
    const std::string key = here + "#" + std::to_string(i++);
    if (const auto* l = dynamic_cast<const Label*>(c.get())) {
      // A label laid out without a box of its own (the kit's px x 8 default) has none to overflow.
      const bool ownBox = l->size.x != l->pixelSize * 8.0f || l->size.y != l->pixelSize * 1.3f;
      out[key] = {l->text, ownBox ? l->size.x * sx : 0.0f, l->pixelSize * sy};
    }
    else if (const auto* b = dynamic_cast<const Button*>(c.get()); b && !b->caption.empty())
      out[key] = {b->caption, (b->size.x - (!b->icon.none() ? 0.55f * b->size.y + 12.0f : 0.0f) - 16.0f) * sx,
                  b->captionSize * sy};
  }
  for (GameObject* child : o.children()) collect(*child, here, out);
}

std::map<std::string, Seen> texts(int scene, const char* lang, std::string& name) {
  test::TestEngine t;
  t.prefs.setString(keys::lang, lang);
  t.prefs.setInt(keys::tut, 1);
  registerScenes(*t);
  t->openScene(scene);
  // Long enough for opening animations to settle at their full size.
  t.seconds(1.5);
  name = t->activeScene().name();
  std::map<std::string, Seen> out;
  for (const auto& o : t->activeScene().objects())
    if (!o->parent()) collect(*o, "", out);
  return out;
}

// 12 CSS pixels on a phone page 390 CSS pixels wide, where the 1080-pixel canvas is drawn at 390 / 1080.
constexpr float kLeastTextPx = 12.0f * 1080.0f / 390.0f;

TEST(BothLanguages, EveryScreenIsTranslatedAndFitsItsBoxes) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    Painter painter(renderer.get(), fontPath());
    test::TestEngine probe;
    registerScenes(*probe);
    for (int scene = 0; scene < probe->sceneCount(); ++scene) {
      std::string name;
      const auto en = texts(scene, "en", name);
      const auto ru = texts(scene, "ru", name);
      for (const auto& [key, ruText] : ru) {
        const auto it = en.find(key);
        if (it == en.end()) continue;
        const Seen& enText = it->second;
        if (!enText.text.empty() && hasLetters(enText.text)) {
          EXPECT_FALSE(ruText.text.empty()) << name << " " << key << " has no Russian for '" << enText.text << "'";
          if (!kSameInBoth.contains(enText.text)) {
            EXPECT_NE(ruText.text, enText.text) << name << " " << key << " is not translated";
          }
        }
        for (const Seen* seen : {&enText, &ruText}) {
          if (!seen->text.empty() && seen->text != "/") {
            EXPECT_GE(seen->px, kLeastTextPx) << name << " " << key << " '" << seen->text << "' is drawn at "
                                              << seen->px << " px";
          }
          if (seen->width <= 0.0f || seen->text.empty()) continue;
          const float w = painter.textWidth(seen->text, seen->px);
          EXPECT_LE(w, seen->width + 1.0f) << name << " " << key << " '" << seen->text << "' is " << w
                                           << " px wide in a box of " << seen->width;
        }
      }
    }
  }
  SDL_Quit();
}

}  // namespace
}  // namespace hx
