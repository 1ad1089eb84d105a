// The engine knows no name of the game and holds none of its content, and every folder of the
// game includes only the folders below it in the layer table of docs/architecture.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/clip_bank.hpp"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold for bytes outside ASCII.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(EngineBoundary, NoGameNameSoundOrIconInTheEngineFolder) {
  const fs::path engine = fs::path(HX_SOURCE_DIR) / "engine";
  ASSERT_TRUE(fs::is_directory(engine)) << engine;
  // The program's name, the game's sound and icon enums, the folder that holds them.
  const std::vector<std::string> banned{"hexorbit", "sound::", "icon::", "content/"};
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(engine)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string body = lower(read(entry.path()));
    for (const std::string& word : banned)
      EXPECT_EQ(body.find(word), std::string::npos) << entry.path() << " names \"" << word << '"';
  }
  EXPECT_GT(files, 10);
}

// Folder -> the folders it may include, from the rows of the "Layers" table: the first column
// names the folders (`src/run/`), the last the folders they may use (`core/`).
using LayerTable = std::map<std::string, std::set<std::string>>;

LayerTable layerTable(const std::string& doc) {
  LayerTable table;
  const auto start = doc.find("## Layers");
  if (start == std::string::npos) return table;
  const auto end = doc.find("\n## ", start + 1);
  std::istringstream section(doc.substr(start, end == std::string::npos ? std::string::npos : end - start));
  const std::regex folder("`src/([a-z_]+)/`");
  const std::regex used("`([a-z_]+)/`");
  for (std::string line; std::getline(section, line);) {
    if (line.rfind("| `src/", 0) != 0) continue;
    const auto firstCell = line.find('|', 1);
    const auto lastCell = line.rfind('|', line.size() - 2);
    const std::string names = line.substr(1, firstCell - 1);
    const std::string uses = line.substr(lastCell + 1);
    std::set<std::string> may;
    for (std::sregex_iterator m(uses.begin(), uses.end(), used), e; m != e; ++m) may.insert((*m)[1]);
    for (std::sregex_iterator m(names.begin(), names.end(), folder), e; m != e; ++m) {
      std::set<std::string>& row = table[(*m)[1]];
      row = may;
      row.insert((*m)[1]);  // its own headers, not those of the folders beside it
    }
  }
  return table;
}

// The top folders of the quoted includes of `text`, with their line numbers.
std::vector<std::pair<int, std::string>> includedFolders(const std::string& text) {
  std::vector<std::pair<int, std::string>> found;
  const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    std::smatch m;
    if (std::regex_search(line, m, include)) found.emplace_back(n, m[1]);
  }
  return found;
}

TEST(Layers, EveryIncludeGoesDownTheTableOfTheArchitectureNotes) {
  const fs::path src(HX_SOURCE_DIR);
  const LayerTable table = layerTable(read(src.parent_path() / "docs" / "architecture.md"));
  // The bottom and the top, read as the notes write them.
  ASSERT_EQ(table.count("engine"), 1u);
  EXPECT_EQ(table.at("engine"), std::set<std::string>{"engine"});
  ASSERT_EQ(table.count("scenes"), 1u);
  EXPECT_EQ(table.at("scenes").count("app"), 0u);
  EXPECT_EQ(table.at("run").count("levels"), 0u);

  std::string wrong;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string from = fs::relative(entry.path(), src).begin()->string();
    const auto row = table.find(from);
    if (row == table.end()) {
      wrong += "\n  " + from + "/ is not in the layer table";
      continue;
    }
    for (const auto& [line, to] : includedFolders(read(entry.path())))
      if (row->second.count(to) == 0)
        wrong += "\n  " + fs::relative(entry.path(), src).string() + ":" + std::to_string(line) + " includes " + to + "/";
  }
  EXPECT_TRUE(wrong.empty()) << "includes against the layer table:" << wrong;
}

TEST(Layers, ReadsFoldersAndTheirUsesFromTheTableRows) {
  const LayerTable table = layerTable(
      "# Notes\n| `src/run/` | see `src/levels/` | `engine/` |\n## Layers\n\n| folder | what | may use |\n|---|---|---|\n"
      "| `src/engine/` | the engine, `engine/core/` | nothing of the game |\n"
      "| `src/run/`, `src/levels/` | components; `content/sound/` | `engine/`, `core/` |\n## Next\n"
      "| `src/app/` | the program | `run/` |\n");
  const LayerTable expected{{"engine", {"engine"}}, {"run", {"run", "engine", "core"}}, {"levels", {"levels", "engine", "core"}}};
  EXPECT_EQ(table, expected);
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
