// Preferences store: the per-frame costs (a write, a read) and a flush to disk.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/prefs.hpp"

namespace {

// A scratch folder holding a store with about as many keys as the game uses.
class BenchStore {
 public:
  BenchStore() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hx-store-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    prefs = std::make_unique<hx::Prefs>(file());
    for (int i = 0; i < 150; ++i) prefs->setInt(fmt::format("{}curentLVL", i), i % 4);
    prefs->setInt("coin", 500);
    prefs->setString("lang", "en");
    prefs->flushNow();
  }
  ~BenchStore() {
    prefs.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  [[nodiscard]] std::filesystem::path file() const { return dir_ / "prefs.db"; }

  std::unique_ptr<hx::Prefs> prefs;

 private:
  std::filesystem::path dir_;
};

void BM_StoreSetIntExisting(benchmark::State& state) {
  BenchStore store;
  std::int32_t v = 0;
  for (auto _ : state) store.prefs->setInt("coin", ++v);
  benchmark::DoNotOptimize(v);
}
BENCHMARK(BM_StoreSetIntExisting);

void BM_StoreGetInt(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs->getInt("coin"));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetString(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs->getString("lang"));
}
BENCHMARK(BM_StoreGetString);

// One frame's pump with nothing due: what every frame pays.
void BM_StorePumpIdle(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) store.prefs->pump();
}
BENCHMARK(BM_StorePumpIdle);

// 20 changed keys written in one transaction and synced to disk.
void BM_StoreFlush20Keys(benchmark::State& state) {
  BenchStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < 20; ++i) keys.push_back(fmt::format("{}curentLVL", i));
  std::int32_t v = 0;
  for (auto _ : state) {
    ++v;
    for (const auto& k : keys) store.prefs->setInt(k, v);
    store.prefs->flushNow();
  }
}
BENCHMARK(BM_StoreFlush20Keys)->Unit(benchmark::kMicrosecond);

// Start-up: integrity check and loading of the whole store.
void BM_StoreOpen(benchmark::State& state) {
  BenchStore store;
  store.prefs.reset();
  for (auto _ : state) {
    hx::Prefs p(store.file());
    benchmark::DoNotOptimize(p.getInt("coin"));
  }
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
