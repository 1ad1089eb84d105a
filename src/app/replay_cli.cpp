/*
 * Runs the replay subcommands and turns each outcome into an exit code. runReplayCommand first
 * separates the --store path from the other words, then picks a handler by verb and exact word
 * count. Verifying and playing get their code through readCodeArgument, while listing and
 * exporting open the store read-only. Results go to stdout and reasons for refusal to stderr, so a
 * script can capture a code or a list by itself.
 */
#include "app/replay_cli.hpp"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "app/identity.hpp"
#include "app/utc_text.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/prefs.hpp"
#include "replay/playback.hpp"
#include "replay/replay_table.hpp"
#include "replay/share_code.hpp"
#include "scenes/scene_list.hpp"

namespace hx {
namespace {

constexpr std::string_view kUsage =
    "usage: hexorbit replay verify CODE|FILE | play CODE|FILE | list [--store PATH] | export ID [--store PATH]\n";
// 1,048,576 bytes; a file of exactly this size is still read.
constexpr std::size_t kMaxCodeFile = 1u << 20;

// Returns the bad-arguments code itself, so a caller can print the reason and leave in one
// statement.
int usage(std::string_view why) {
  fmt::print(stderr, "{}: replay: {}\n{}", kProgramName, why, kUsage);
  return 2;
}

int verifyCommand(std::string_view arg) {
  std::string code, error;
  if (!readCodeArgument(arg, code, error)) {
    fmt::print(stderr, "{}: replay verify: {}\n", kProgramName, error);
    return 1;
  }
  const replay::Verdict v = replay::verifyCode(code, registerScenes);
  if (v.kind == replay::Verdict::Kind::Ok) {
    fmt::print("{}\n", v.line);
    return 0;
  }
  fmt::print(stderr, "{}: replay verify: {}\n", kProgramName, v.line);
  return 1;
}

int listCommand(const std::filesystem::path& file) {
  const replay::ReplayTable table(file, /*readOnly=*/true);
  for (const replay::StoredRun& r : table.all())
    fmt::print("{} {} {} {} {}\n", r.id, r.mode, r.score, r.frames, isoUtc(r.when));
  return 0;
}

int exportCommand(std::string_view idText, const std::filesystem::path& file) {
  char* end = nullptr;
  const std::string s(idText);
  const long long id = std::strtoll(s.c_str(), &end, 10);
  // The whole word must be a positive number: "12x" stops at the x, and "0" and "-3" fail the last
  // test.
  if (s.empty() || *end != '\0' || id <= 0) return usage("export: an ID is a number from the list");
  const replay::ReplayTable table(file, /*readOnly=*/true);
  const auto run = table.get(id);
  if (!run) {
    fmt::print(stderr, "{}: replay export: no recording with ID {}\n", kProgramName, id);
    return 1;
  }
  // The stored bytes are decoded and encoded afresh as a share code, so a recording that does not
  // decode is reported here and never printed.
  auto decoded = replay::decode(run->bytes);
  if (auto* e = std::get_if<replay::DecodeError>(&decoded)) {
    fmt::print(stderr, "{}: replay export: recording {} cannot be read: {}\n", kProgramName, id, e->message);
    return 1;
  }
  fmt::print("{}\n", replay::shareCode(std::get<replay::Recording>(decoded)));
  return 0;
}

int playCommand(std::string_view arg) {
  std::string code, error;
  if (!readCodeArgument(arg, code, error)) {
    fmt::print(stderr, "{}: replay play: {}\n", kProgramName, error);
    return 1;
  }
  // Decoded only to refuse a bad code before the App is built; the App gets the text itself.
  if (auto decoded = replay::fromCode(code); auto* e = std::get_if<replay::DecodeError>(&decoded)) {
    fmt::print(stderr, "{}: replay play: {}\n", kProgramName, e->message);
    return 1;
  }
  AppOptions options;
  options.replayCode = code;
  App app(std::move(options));
  if (!app.ok()) {
    fmt::print(stderr, "{}: {}\n", kProgramName, app.error());
    return 1;
  }
  return app.run();
}

}  // namespace

bool readCodeArgument(std::string_view arg, std::string& code, std::string& error) {
  const std::filesystem::path file{std::string(arg)};
  std::error_code ec;
  // The code prefix is tested first, so a file whose name starts like a code is not opened. A word
  // that is neither a code nor a file passes as a code too, and the caller's decoding refuses it.
  if (arg.starts_with(replay::kCodePrefix) || !std::filesystem::is_regular_file(file, ec)) {
    code = std::string(arg);
    return true;
  }
  if (std::filesystem::file_size(file, ec) > kMaxCodeFile) {
    error = file.string() + " is larger than any replay code";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened leaves the stream failed without reaching its end, and is
  // refused here.
  if (!in && !in.eof()) {
    error = "cannot read " + file.string();
    return false;
  }
  code = text.str();
  return true;
}

int runReplayCommand(int argc, char** argv) {
  std::filesystem::path store = defaultStorePath(kStoreFolder);
  std::vector<std::string_view> words;
  // Starts after argv[0]. --store may stand before or after the verb, and the last one given wins.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--store") {
      if (i + 1 >= argc) return usage("--store needs a path");
      store = argv[++i];
    } else {
      words.push_back(a);
    }
  }
  if (words.empty()) return usage("what to do?");
  const std::string_view verb = words[0];
  if (verb == "list" && words.size() == 1) return listCommand(store);
  if (verb == "export" && words.size() == 2) return exportCommand(words[1], store);
  if (verb == "verify" && words.size() == 2) return verifyCommand(words[1]);
  if (verb == "play" && words.size() == 2) return playCommand(words[1]);
  return usage("unexpected \"" + std::string(verb) + "\" or arguments");
}

}  // namespace hx
