// One typography across the screens' text tables: no doubled blanks, and a dash where a pause
// is meant rather than a hyphen between blanks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hx {
namespace {

namespace fs = std::filesystem;

TEST(TextStyle, TablesUseSingleBlanksAndRealDashes) {
  const fs::path src = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
  std::string found;
  int tables = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.find("_texts.") == std::string::npos) continue;
    ++tables;
    std::ifstream in(e.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (line.find("{") == std::string::npos || line.find('"') == std::string::npos) continue;
      // Only the quoted texts count, not the code around them.
      bool quoted = false;
      std::string text;
      for (const char c : line) {
        if (c == '"') {
          if (quoted && (text.find("  ") != std::string::npos || text.find(" - ") != std::string::npos))
            found += "  " + fs::relative(e.path(), src).string() + ":" + std::to_string(number) + ": \"" + text + "\"\n";
          quoted = !quoted;
          text.clear();
        } else if (quoted) {
          text += c;
        }
      }
    }
  }
  EXPECT_GT(tables, 0);
  EXPECT_TRUE(found.empty()) << "texts to mend:\n" << found;
}

}  // namespace
}  // namespace hx
