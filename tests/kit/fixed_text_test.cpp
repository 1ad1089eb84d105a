// No fixed text in a scene builder: captions come from the screen's text table. Object names,
// keys, tags and scene names are identifiers and may stay literal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hx {
namespace {

namespace fs = std::filesystem;

struct Literal {
  std::string text;
  std::string before;  // its line up to it, for the context rules
  int line = 0;
};

// String literals of C++ source, outside comments and preprocessor lines.
std::vector<Literal> literalsOf(const std::string& src) {
  std::vector<Literal> out;
  int line = 1;
  bool lineStart = true;
  for (std::size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      continue;
    }
    if (lineStart && c == '#') {  // a directive: skip to its end
      while (i < src.size() && src[i] != '\n') ++i;
      --i;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      while (i < src.size() && src[i] != '\n') ++i;
      --i;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      const std::size_t end = src.find("*/", i + 2);
      for (std::size_t k = i; k < std::min(end, src.size()); ++k)
        if (src[k] == '\n') ++line;
      i = end == std::string::npos ? src.size() : end + 1;
    } else if (c == '\'') {
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
    } else if (c == '"') {
      Literal lit;
      lit.line = line;
      const std::size_t from = src.rfind('\n', i);
      lit.before = src.substr(from == std::string::npos ? 0 : from + 1, i - (from == std::string::npos ? 0 : from + 1));
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) ++i;
        lit.text += src[i];
      }
      out.push_back(std::move(lit));
    }
  }
  return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Words a player reads: any letter where a caption goes, or text that reads as words (a
// space, a letter outside ASCII, or a shout in capitals).
bool isCaption(const Literal& lit) {
  int letters = 0, upper = 0;
  bool wide = false, space = false;
  for (unsigned char ch : lit.text) {
    if (ch >= 0x80) wide = true;
    if (std::isalpha(ch)) ++letters;
    if (std::isupper(ch)) ++upper;
    if (ch == ' ') space = true;
  }
  if (letters == 0 && !wide) return false;
  // Object names are what scripted input and --list call a button ("Stage 12", "Settings Close").
  for (std::string_view field : {"name =", "Name =", "find(", "name +"})
    if (endsWith(lit.before, field)) return false;
  for (std::string_view field : {".text =", ".caption =", "->text =", ".tagline =", "show("})
    if (endsWith(lit.before, field)) return true;
  // Scene names are looked up by their stored names, spaces and all; compile-time messages are
  // for programmers.
  if (endsWith(lit.before, "Scene(") || lit.before.find("static_assert") != std::string::npos) return false;
  return wide || space || (letters >= 2 && upper == letters);
}

bool isBuilder(const fs::path& file, const fs::path& src) {
  const std::string name = file.filename().string();
  // The tables themselves, and the names files (scene names as stored).
  for (std::string_view part : {"_texts.", "_names."})
    if (name.find(part) != std::string::npos) return false;
  if (name.rfind("texts.", 0) == 0) return false;
  const std::string folder = fs::relative(file, src).begin()->string();
  if (folder == "scenes" || folder == "ui") return true;
  // Screens of the subsystems' own folders.
  for (std::string_view tail : {"_scene.cpp", "_panel.cpp", "_panels.cpp", "_hud.cpp", "_screen.cpp"})
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      return folder != "engine" && folder != "app" && folder != "services";
  return false;
}

TEST(FixedText, SceneBuildersTakeEveryCaptionFromATable) {
  const fs::path src = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src / "scenes")) << src;
  std::vector<std::string> found;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& f = entry.path();
    if (!entry.is_regular_file() || (f.extension() != ".cpp" && f.extension() != ".hpp") || !isBuilder(f, src)) continue;
    ++files;
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    for (const Literal& lit : literalsOf(text.str()))
      if (isCaption(lit)) found.push_back(fs::relative(f, src).string() + ":" + std::to_string(lit.line) + ": \"" + lit.text + "\"");
  }
  EXPECT_GT(files, 10);
  std::string all;
  for (const std::string& f : found) all += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "fixed texts outside the text tables:" << all;
}

// The rules themselves, on the cases that matter.
TEST(FixedText, TellsCaptionsFromNames) {
  struct Case {
    const char* code;
    bool caption;
  } const cases[] = {
      {R"(ui::label(s, {.name = "Title", .text = "HEXORBIT"});)", true},
      {R"(b.caption = "Play";)", true},
      {R"(toast->show("Soon");)", true},
      {R"(ui::button(s, "PauseButton", "", Icon::Pause);)", false},
      {R"(ui::label(s, "Soon", "COMING SOON", {});)", true},
      {R"(x.setTag("Dead"); s.find("HPBar");)", false},
      {R"(e.loadScene("Menu 1");)", false},
      {R"(ui::button(s, {.name = "Settings Close", .caption = t[Text::Close]});)", false},
      {R"(lbl("Name", "ИГРАТЬ");)", true},
      {R"(lbl("Slash", "/"); lbl("Value", "0"); lbl("x", "+");)", false},
      {R"(// "A COMMENT"
             /* "ANOTHER" */ lbl("Ok");)", false},
  };
  for (const Case& c : cases) {
    bool any = false;
    for (const Literal& lit : literalsOf(c.code)) any = any || isCaption(lit);
    EXPECT_EQ(any, c.caption) << c.code;
  }
}

}  // namespace
}  // namespace hx
