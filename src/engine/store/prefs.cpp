/*
 * Keeps the values in a hash map in memory, which answers the reads, and passes changes to a
 * backend in batches. A setter or a deletion puts the entry on a list of changed ones; pump, the
 * flushes and the destructor empty that list through take and hand the batch over. Without a
 * backend the map works alone and the list stays empty. An aged batch leaves only when pump is
 * called, so it has to be called regularly.
 */
#include "engine/store/prefs.hpp"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/store/prefs_backend.hpp"
#include "engine/store/store_open.hpp"

namespace hx {

namespace {

// Lets the map be searched with a string_view directly, so a lookup builds no std::string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view k) const noexcept { return std::hash<std::string_view>{}(k); }
};

}  // namespace

struct Prefs::Impl {
  struct Entry {
    std::optional<PrefValue> value;  // empty: deleted, the deletion not yet handed over
    bool dirty = false;
  };
  // Hashed: reads and writes are the per-frame path. Nodes stay put on rehash,
  // so the changed list can point at them.
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  using Node = Entries::value_type;

  Entries entries;
  std::vector<Node*> dirty;  // each changed entry once, in order of first change
  std::chrono::steady_clock::time_point firstDirty;
  std::chrono::milliseconds interval{250};
  std::function<std::chrono::steady_clock::time_point()> clock;
  StoreClaim claim;                       // outlives the backend's connection
  std::unique_ptr<PrefsBackend> backend;  // null: memory only
  std::string openWarning;                // why there is no backend, if there should be one

  [[nodiscard]] std::chrono::steady_clock::time_point now() const {
    return clock ? clock() : std::chrono::steady_clock::now();
  }

  // The flag keeps an entry from being listed twice. The time is set by the first change alone, so
  // a steady stream of writes can't keep putting the batch off.
  void mark(Node& node) {
    if (backend && !node.second.dirty) {
      node.second.dirty = true;
      if (dirty.empty()) firstDirty = now();
      dirty.push_back(&node);
    }
  }

  // The entry for `key`, created if needed; marks it changed.
  Entry& touch(std::string_view key) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
    mark(*it);
    return it->second;
  }

  [[nodiscard]] const PrefValue* find(std::string_view key) const {
    const auto it = entries.find(key);
    if (it == entries.end() || !it->second.value) return nullptr;
    return &*it->second.value;
  }

  // Everything changed since the last call, as a batch for the writer.
  PrefChanges take() {
    // A key set to 1, then to 2, then deleted is listed once and goes out as one pair without a
    // value.
    PrefChanges out;
    out.reserve(dirty.size());
    for (Node* node : dirty) {
      node->second.dirty = false;
      out.emplace_back(node->first, node->second.value);
      // The deletion is in the batch now, so the empty entry can go. This has to follow the copy
      // above, since it destroys the node; the other listed pointers stay good.
      if (!node->second.value) entries.erase(entries.find(node->first));
    }
    dirty.clear();
    return out;
  }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}

Prefs::Prefs(const std::filesystem::path& file) : Prefs(file, PrefsOptions{}) {}

Prefs::Prefs(const std::filesystem::path& file, PrefsOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->interval = options.flushInterval;
  impl_->clock = std::move(options.clock);
  OpenedStore opened = openLiveStore(file, options.maxPageCount);
  impl_->entries.reserve(opened.loaded.values.size() + 64);
  // Loaded entries go in unmarked, so opening a store queues no changes.
  for (auto& [key, value] : opened.loaded.values) impl_->entries.emplace(key, Impl::Entry{std::move(value), false});
  impl_->claim = std::move(opened.claim);
  if (opened.persist) {
    PrefsBackend::Settings settings;
    settings.backupFirst = opened.verified;
    settings.maxPageCount = options.maxPageCount;
    settings.backupInterval = options.backupInterval;
    settings.clock = impl_->clock;
    impl_->backend = std::make_unique<PrefsBackend>(file, std::move(opened.file), std::move(settings));
  } else {
    impl_->openWarning = std::move(opened.warning);
  }
}

Prefs::~Prefs() {
  if (impl_->backend) impl_->backend->submit(impl_->take());
  // The backend's destructor writes what it was handed and waits for it.
}

// A value of another type is not converted: a key holding the float 3.0 gives def here.
std::int32_t Prefs::getInt(std::string_view key, std::int32_t def) const {
  const PrefValue* v = impl_->find(key);
  const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
  return i != nullptr ? *i : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
  const PrefValue* v = impl_->find(key);
  const auto* f = v != nullptr ? std::get_if<float>(v) : nullptr;
  // NaN and infinities give def, though hasKey still reports the key.
  return f != nullptr && std::isfinite(*f) ? *f : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) const {
  const PrefValue* v = impl_->find(key);
  const auto* s = v != nullptr ? std::get_if<std::string>(v) : nullptr;
  return s != nullptr ? *s : std::string(def);
}

bool Prefs::hasKey(std::string_view key) const { return impl_->find(key) != nullptr; }

void Prefs::setInt(std::string_view key, std::int32_t value) {
  auto& slot = impl_->touch(key).value;
  if (auto* i = slot ? std::get_if<std::int32_t>(&*slot) : nullptr) {
    *i = value;
  } else {
    // Reached for a new key, a deleted one or a change of type; the index must match the type's
    // place in PrefValue.
    slot.emplace(std::in_place_index<0>, value);
  }
}

void Prefs::setFloat(std::string_view key, float value) {
  auto& slot = impl_->touch(key).value;
  if (auto* f = slot ? std::get_if<float>(&*slot) : nullptr) {
    *f = value;
  } else {
    slot.emplace(std::in_place_index<1>, value);
  }
}

void Prefs::setString(std::string_view key, std::string_view value) {
  auto& slot = impl_->touch(key).value;
  if (auto* s = slot ? std::get_if<std::string>(&*slot) : nullptr) {
    s->assign(value);  // reuses the text's storage
  } else {
    slot.emplace(std::in_place_index<2>, value);
  }
}

void Prefs::deleteKey(std::string_view key) {
  auto it = impl_->entries.find(key);
  if (it == impl_->entries.end() || !it->second.value) return;
  if (!impl_->backend) {
    impl_->entries.erase(it);
    return;
  }
  // The entry stays, emptied, until take has passed the deletion on; erased here, it would leave a
  // dangling pointer in the changed list.
  impl_->mark(*it);
  it->second.value.reset();
}

void Prefs::pump() {
  if (!impl_->backend) return;
  // With an interval of 250 ms, changes at 0, 100 and 200 ms leave together at the first pump from
  // 250 ms on.
  if (!impl_->dirty.empty() && impl_->now() - impl_->firstDirty >= impl_->interval) {
    impl_->backend->submit(impl_->take());
  }
  impl_->backend->poll();
}

void Prefs::flushSoon() {
  if (impl_->backend) impl_->backend->submit(impl_->take());
}

void Prefs::flushNow() {
  if (impl_->backend) impl_->backend->flush(impl_->take());
}

std::map<std::string, PrefValue, std::less<>> Prefs::snapshot() const {
  std::map<std::string, PrefValue, std::less<>> out;
  for (const auto& [key, entry] : impl_->entries) {
    if (entry.value) out.emplace(key, *entry.value);
  }
  return out;
}

// Counts keys, not writes, and drops to zero once a batch is handed over.
std::size_t Prefs::pendingChanges() const noexcept { return impl_->dirty.size(); }

bool Prefs::degraded() const noexcept {
  // A Prefs made without a file has neither backend nor warning, so it is not degraded.
  return impl_->backend ? impl_->backend->degraded() : !impl_->openWarning.empty();
}

std::string Prefs::warning() const {
  return impl_->backend ? impl_->backend->warning() : impl_->openWarning;
}

void Prefs::setAfterFlush(std::function<void()> hook) {
  // Without a backend the hook is dropped and never runs.
  if (impl_->backend) impl_->backend->setAfterFlush(std::move(hook));
}

}  // namespace hx
