/*
 * Reads and changes the preferences store from the command line. runPrefsCommand splits the
 * arguments into words and a store path, checks them before any store is opened, and passes them
 * to dump, get or write. Each of these opens the store for itself and returns the exit code.
 * Results go to stdout and messages to stderr, so the output can be piped.
 */
#include "app/prefs_cli.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/cli_store.hpp"
#include "app/identity.hpp"
#include "engine/store/pref_value.hpp"
#include "engine/store/prefs.hpp"
#include "engine/store/store_file.hpp"

namespace hx {
namespace {

constexpr int kDone = 0;
// The key, or the whole store, isn't there; get and delete return this without a message.
constexpr int kAbsent = 1;
constexpr int kUsage = 2;

constexpr std::string_view kUsageText =
    "usage: hexorbit prefs dump | get KEY | set KEY int|float|text VALUE | delete KEY [--store PATH]\n";

int usage(std::string_view why) {
  // A string_view need not end in a NUL, so the lengths are passed along.
  std::fprintf(stderr, "prefs: %.*s\n%.*s", static_cast<int>(why.size()), why.data(),
               static_cast<int>(kUsageText.size()), kUsageText.data());
  return kUsage;
}

int storeError(const std::filesystem::path& file, const StoreProblem& p) {
  return reportStoreProblem("prefs", file, p);
}

// Written by length, so a NUL inside a text doesn't cut it short.
void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string formatFloat(float f) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  return {buf, r.ptr};
}

std::string formatValue(const PrefValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) return formatFloat(*f);
  return std::get<std::string>(v);
}

// Escapes quotes, backslashes and control characters. Other bytes pass through as they are, so
// UTF-8 text stays readable.
std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Numbers must use up the whole text, so "12abc" is refused, and so is 3000000000 as an int, being
// too large for 32 bits. Text may be empty but must be valid UTF-8.
std::optional<PrefValue> parseValue(PrefKind kind, std::string_view text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  switch (kind) {
    case PrefKind::Int: {
      std::int32_t v = 0;
      const auto r = std::from_chars(first, last, v);
      if (text.empty() || r.ec != std::errc{} || r.ptr != last) return std::nullopt;
      return PrefValue{v};
    }
    case PrefKind::Float: {
      float v = 0;
      const auto r = std::from_chars(first, last, v);
      // from_chars reads "inf" and "nan" as floats, hence the check for a finite value.
      if (text.empty() || r.ec != std::errc{} || r.ptr != last || !std::isfinite(v)) return std::nullopt;
      return PrefValue{v};
    }
    case PrefKind::Text:
      if (!isValidUtf8(text)) return std::nullopt;
      return PrefValue{std::string(text)};
  }
  return std::nullopt;
}

struct Args {
  std::vector<std::string_view> words;  // command and its operands
  std::optional<std::filesystem::path> store;
};

// Options may stand before, between or after the words, and the last --store wins. The words are
// views into argv and copy nothing.
std::optional<Args> parseArgs(int argc, char** argv, std::string& error) {
  Args a;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view w = argv[i];
    // After "--" everything is a word, so a key that starts with two dashes can be named: "get --
    // --store" looks up the key "--store".
    if (options && w == "--") {
      options = false;
    } else if (options && w == "--store") {
      if (i + 1 >= argc) {
        error = "--store needs a path";
        return std::nullopt;
      }
      a.store = argv[++i];
    } else if (options && w.starts_with("--store=")) {
      // 8 is the length of "--store=".
      a.store = std::string(w.substr(8));
    } else if (options && w.starts_with("--")) {
      error = fmt::format("unknown option {}", w);
      return std::nullopt;
    } else {
      // A single dash makes no option, so "-5" can be a value and "-h" reaches runPrefsCommand as
      // the command.
      a.words.push_back(w);
    }
  }
  // Catches both "--store=" and an empty argument after --store.
  if (a.store && a.store->empty()) {
    error = "--store needs a path";
    return std::nullopt;
  }
  return a;
}

StoreOpenSettings cliSettings(bool writing) {
  StoreOpenSettings s;
  s.integrityCheck = writing;  // never write into a file that is already bad
  return s;
}

// Prints one JSON object with the kind and value of each key. A missing store prints as an empty
// object and counts as success, where get reports it as absent.
int dump(const std::filesystem::path& file) {
  reportLeftoverLog(file);
  StoreFile store;
  const StoreProblem p = openStoreForReading(file, store);
  LoadedPrefs loaded;
  if (p.kind == StoreProblem::Kind::Missing) {
    print("{}\n");
    return kDone;
  }
  if (!p.ok()) return storeError(file, p);
  if (const StoreProblem lp = store.load(loaded); !lp.ok()) return storeError(file, lp);
  if (loaded.values.empty()) {
    print("{}\n");
  } else {
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, value] : loaded.values) {
      if (!first) out += ",\n";
      first = false;
      // Text is quoted and escaped, while numbers stand bare.
      const std::string shown =
          kindOf(value) == PrefKind::Text ? jsonString(std::get<std::string>(value)) : formatValue(value);
      out += "  " + jsonString(key) + ": {\"kind\": \"" + std::string(kindName(kindOf(value))) +
             "\", \"value\": " + shown + "}";
    }
    out += "\n}\n";
    print(out);
  }
  // Said on stderr, so stdout remains valid JSON; the exit code is still 0.
  if (loaded.dropped > 0) std::fprintf(stderr, "prefs: skipped %zu unreadable value(s)\n", loaded.dropped);
  return kDone;
}

int get(const std::filesystem::path& file, std::string_view key) {
  reportLeftoverLog(file);
  StoreFile store;
  const StoreProblem p = openStoreForReading(file, store);
  if (p.kind == StoreProblem::Kind::Missing) return kAbsent;
  if (!p.ok()) return storeError(file, p);
  LoadedPrefs loaded;
  if (const StoreProblem lp = store.load(loaded); !lp.ok()) return storeError(file, lp);
  const auto it = loaded.values.find(key);
  if (it == loaded.values.end()) return kAbsent;
  // Printed raw, without the quotes and escapes of dump.
  print(formatValue(it->second) + "\n");
  return kDone;
}

// One change in its own transaction, with the busy timeout riding out the game's writer.
int write(const std::filesystem::path& file, std::string_view key, std::optional<PrefValue> value) {
  reportLeftoverLog(file);
  StoreFile store;
  StoreProblem p = StoreFile::open(file, cliSettings(true), store);
  if (p.kind == StoreProblem::Kind::Missing) {
    // Deleting from a store that doesn't exist must not create one; only set goes on to make an
    // empty file and open it.
    if (!value) return kAbsent;
    if (const sql::Status s = StoreFile::createEmpty(file); !s.ok()) {
      return storeError(file, {StoreProblem::Kind::Unavailable, s.message, s.code});
    }
    p = StoreFile::open(file, cliSettings(true), store);
  }
  if (!p.ok()) return storeError(file, p);
  // A delete looks for the key first, so that an absent one is reported as such and nothing is
  // committed.
  if (!value) {
    LoadedPrefs loaded;
    if (const StoreProblem lp = store.load(loaded); !lp.ok()) return storeError(file, lp);
    if (!loaded.values.contains(key)) return kAbsent;
  }
  PrefChangeSet change;
  // An empty optional in the change set stands for a deletion.
  change.emplace(std::string(key), std::move(value));
  if (const sql::Status s = store.commit(change); !s.ok()) {
    return storeError(file, {StoreProblem::Kind::Unavailable, "write: " + s.message, s.code});
  }
  return kDone;
}

}  // namespace

int runPrefsCommand(int argc, char** argv) {
  std::string error;
  const auto args = parseArgs(argc, argv, error);
  if (!args) return usage(error);
  const auto& w = args->words;
  if (w.empty()) return usage("missing command");
  const std::string_view cmd = w[0];
  if (cmd == "help" || cmd == "-h") {
    print(kUsageText);
    return kDone;
  }
  // The count includes the command itself, so "set KEY KIND VALUE" has to be 4 words.
  const auto argsOk = [&](std::size_t n) { return w.size() == n; };
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (!isValidUtf8(w[i])) return usage("arguments must be UTF-8 text");
  }
  const std::filesystem::path file = args->store ? *args->store : defaultStorePath(kStoreFolder);

  if (cmd == "dump") return argsOk(1) ? dump(file) : usage("dump takes no operands");
  if (cmd == "get") return argsOk(2) ? get(file, w[1]) : usage("get takes one KEY");
  if (cmd == "delete") return argsOk(2) ? write(file, w[1], std::nullopt) : usage("delete takes one KEY");
  if (cmd == "set") {
    if (!argsOk(4)) return usage("set takes KEY KIND VALUE");
    // Only set refuses an empty key; get and delete just look it up.
    if (w[1].empty()) return usage("KEY must not be empty");
    const auto kind = kindFromName(w[2]);
    if (!kind) return usage(fmt::format("KIND must be int, float or text, not \"{}\"", w[2]));
    auto value = parseValue(*kind, w[3]);
    if (!value) return usage(fmt::format("\"{}\" is not a valid {} value", w[3], w[2]));
    return write(file, w[1], std::move(value));
  }
  return usage(fmt::format("unknown command \"{}\"", cmd));
}

}  // namespace hx
