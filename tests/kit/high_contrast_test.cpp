// High contrast, on a run: plain black behind white walls, the background's coloured wedges gone.
#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "engine/widgets/sprite.hpp"
#include "scenes/scene_list.hpp"
#include "support/test_engine.hpp"
#include "ui/palette.hpp"

namespace hx {
namespace {

// Both values run through the same counts, so the pass with contrast 0 shows that the checks can
// tell the two looks apart.
TEST(HighContrast, ARunIsWhiteWallsOnPlainBlack) {
  for (const int contrast : {0, 1}) {
    SCOPED_TRACE(contrast);
    test::TestEngine t;
    // Stored before the scenes are registered and opened, so code that reads the setting while
    // building finds it.
    t.prefs.setInt(keys::highContrast, contrast);
    registerScenes(*t);
    t->openScene(t->sceneIndex("Survival"));
    t.frames(240);  // rings on the way in
    int walls = 0, white = 0, wedges = 0;
    for (const auto& o : t->activeScene().objects()) {
      // A wedge that exists but is switched off counts as gone.
      if (!o->activeInHierarchy()) continue;
      wedges += o->name() == "BackgroundWedge";
      if (o->tag() != "Dead") continue;
      if (const auto* s = o->get<Sprite>()) {
        ++walls;
        white += s->color == palette::white;
      }
    }
    // Without a wall, white == walls would hold as 0 == 0 and prove nothing.
    ASSERT_GT(walls, 0);
    const Color clear = t->clearColor;
    if (contrast == 1) {
      EXPECT_EQ(white, walls);
      EXPECT_EQ(wedges, 0);
      EXPECT_EQ(clear.r + clear.g + clear.b, 0.0f);
    } else {
      EXPECT_EQ(white, 0);
      EXPECT_GT(wedges, 0);
      EXPECT_GT(clear.b, 0.0f);
    }
  }
}

}  // namespace
}  // namespace hx
