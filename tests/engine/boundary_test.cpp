// The engine knows no name of the game and holds none of its content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/clip_bank.hpp"

namespace hx {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold for bytes outside ASCII.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(EngineBoundary, NoGameNameSoundOrIconInTheEngineFolder) {
  const std::filesystem::path engine = std::filesystem::path(HX_SOURCE_DIR) / "engine";
  ASSERT_TRUE(std::filesystem::is_directory(engine)) << engine;
  // The program's name, the game's sound and icon enums, the folder that holds them.
  const std::vector<std::string> banned{"hexorbit", "sound::", "icon::", "content/"};
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
    if (!entry.is_regular_file()) continue;
    // Counted so that an empty or nearly empty folder cannot pass for a clean result; the check
    // after the loop wants more than ten files.
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The text is lowered but the banned words are not, so a new word must be listed in lower case
    // or it will never match.
    const std::string body = lower(text.str());
    for (const std::string& word : banned)
      EXPECT_EQ(body.find(word), std::string::npos) << entry.path() << " names \"" << word << '"';
  }
  EXPECT_GT(files, 10);
}

enum class Tone { Low = 1, High = 2 };

TEST(ClipBank, BuildsEachClipOnceOnFirstUseAndNothingForUnknownIds) {
  ClipBank bank;
  int built = 0;
  bank.add(Tone::Low, [&built] {
    ++built;
    return Clip{std::vector<std::int16_t>(10), 44100};
  });
  // Adding a clip only stores its builder. The first get runs it, and the second returns the same
  // pointer without building again, so the count stays at 1.
  EXPECT_EQ(built, 0);
  const auto first = bank.get(Tone::Low);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pcm.size(), 10u);
  EXPECT_EQ(bank.get(Tone::Low), first);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(bank.get(Tone::High), nullptr);
  EXPECT_FALSE(bank.buttonClick().has_value());
  bank.setButtonClick(Tone::Low);
  EXPECT_EQ(bank.buttonClick(), ClipId(Tone::Low));
}

}  // namespace
}  // namespace hx
