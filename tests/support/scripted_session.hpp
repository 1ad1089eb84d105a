#pragma once
// A scripted session played twice: once by the built binary (HX_BIN) on one store, once in
// this process through the same App on another, where a watcher can follow it frame by frame.
// The two must end with the same store, so what the watcher saw is what the binary did.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <string>

#include "app/app.hpp"
#include "support/binary_test.hpp"

namespace hx::test {

// `prefs dump` prints one key a line: "KEY": {"kind": "...", "value": V}
inline std::map<std::string, std::string> parseDump(const std::string& text) {
  std::map<std::string, std::string> out;
  const std::regex line(R"re("([^"]+)": \{"kind": "[a-z]+", "value": ("[^"]*"|[-0-9.e+]+)\})re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[2];
  return out;
}

class ScriptedSession : public BinaryTest {
 protected:
  void writeScript(const std::string& script) const { std::ofstream(script_) << script; }
  // Each entry is "KEY int VALUE", as `prefs set` takes it, set on both stores.
  void seed(std::initializer_list<std::string> entries) const {
    for (const auto& store : {binaryStore_, watchedStore_})
      for (const std::string& kv : entries) {
        const Output o = shell(bin_ + " prefs set " + kv + " --store " + store.string());
        ASSERT_EQ(o.code, 0) << o.out;
      }
  }
  // The binary's arguments for the session on `store`.
  [[nodiscard]] std::string args(const std::string& scene, std::uint64_t seed, int frames) const {
    return " --headless --scene " + scene + " --autoplay --seed " + std::to_string(seed) + " --frames " +
           std::to_string(frames) + " --input " + script_.string();
  }
  // Plays the session through the binary, listing the last frame's buttons.
  [[nodiscard]] Output playBinary(const std::string& scene, std::uint64_t seed, int frames) const {
    return shell(bin_ + args(scene, seed, frames) + " --store " + binaryStore_.string() + " --list");
  }
  // What the binary's store holds, key by key.
  [[nodiscard]] std::map<std::string, std::string> binaryStored() const {
    const Output dump = shell(bin_ + " prefs dump --store " + binaryStore_.string());
    EXPECT_EQ(dump.code, 0) << dump.out;
    return parseDump(dump.out);
  }
  // The same session for an App in this process, on the watched store.
  [[nodiscard]] AppOptions watched(const std::string& scene, std::uint64_t seed, int frames) const {
    AppOptions o;
    o.headless = true;
    o.scene = scene;
    o.autoplay = true;
    o.seed = seed;
    o.frames = frames;
    o.input = script_;
    o.store = watchedStore_;
    return o;
  }

  std::filesystem::path script_ = dir_ / "input.txt";
  std::filesystem::path binaryStore_ = dir_ / "binary.db";
  std::filesystem::path watchedStore_ = dir_ / "watched.db";
};

}  // namespace hx::test
