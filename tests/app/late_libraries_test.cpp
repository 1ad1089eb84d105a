// Sound and screenshots open their libraries on first use. Linked in, they (and the codecs
// they pull in) load before main again, and the first frame waits for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/late_library.hpp"
#include "support/shell.hpp"

namespace hx {
namespace {

TEST(LateLibraries, TheProgramDoesNotLinkTheMixerOrTheImageLibrary) {
  const char* bin = std::getenv("HX_BIN");
  if (!bin || !*bin) GTEST_SKIP() << "HX_BIN names the hexorbit binary (ctest sets it)";
  const auto r = test::shell("readelf -d " + std::string(bin));
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_NE(r.out.find("libSDL2-2.0.so"), std::string::npos) << "not the dynamic section:\n" << r.out;
  EXPECT_EQ(r.out.find("libSDL2_mixer"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("libSDL2_image"), std::string::npos) << r.out;
}

TEST(LateLibraries, AMissingLibraryGivesNoFunctionsAndSaysWhy) {
  const LateLibrary missing("libhexorbit-no-such-library.so.0");
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(missing.error().empty());
  EXPECT_EQ(missing.function<int(int)>("Mix_Volume"), nullptr);

  const LateLibrary sdl("libSDL2-2.0.so.0");
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  EXPECT_NE(sdl.function<int()>("SDL_GetCPUCount"), nullptr);
  EXPECT_EQ(sdl.function<int()>("SDL_NoSuchFunction"), nullptr);
}

}  // namespace
}  // namespace hx
