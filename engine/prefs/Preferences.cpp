/*
 * Serves reads from values_ and turns writes into a difference that the store can commit. A write
 * that really changes something updates values_ and, through Stage, records the same change in
 * pending_. Save hands pending_ to the store and then moves its map nodes into committed_, from
 * which Stage takes them back. After a failed commit the difference may no longer fit the store,
 * so the next Save builds a full rewrite from values_.
 */
#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Floats compare by bits: -0.0f must replace 0.0f, and NaN equals the same NaN.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    // Variants holding different types are unequal even when the numbers match: int 1 replaces
    // float 1.0f.
    return a == b;
}

template <typename T>
T Read(const PrefMap& values, const std::string& key, const T& defaultValue) {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

// values must be what store already holds: nothing is staged for them, so Save would not write a
// difference.
Preferences::Preferences(std::unique_ptr<PrefsStore> store, PrefMap values)
    : store_(std::move(store)), values_(std::move(values)) {}

Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::OpenFile(const std::string& path) {
    PrefMap values;
    std::unique_ptr<PrefsStore> store = SqliteStore::Open(path, values);
    if (!store) return nullptr;
    return std::unique_ptr<Preferences>(new Preferences(std::move(store), std::move(values)));
}

std::unique_ptr<Preferences> Preferences::InMemory() {
    return std::unique_ptr<Preferences>(new Preferences(std::make_unique<MemoryStore>(), PrefMap{}));
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return Read(values_, key, defaultValue); }

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Read(values_, key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(values_, key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
const std::string* Preferences::PeekString(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    const auto found = values_.find(key);
    std::string* held = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (held == nullptr) {
        Set(key, value);
        return;
    }
    if (*held == value) return;
    held->assign(value);
    // A recycled entry may still hold an older text, whose buffer assign can reuse; a new entry or
    // a staged delete holds nullopt and gets a fresh string below.
    std::optional<PrefValue>& staged = Stage(key);
    if (staged.has_value()) {
        if (std::string* text = std::get_if<std::string>(&*staged)) {
            text->assign(value);
            return;
        }
    }
    staged = PrefValue(value);
}

void Preferences::Set(const std::string& key, PrefValue value) {
    auto found = values_.find(key);
    if (found != values_.end() && SameValue(found->second, value)) return;
    values_.insert_or_assign(key, value);
    Stage(key) = std::move(value);
}

// Callers must overwrite the result, since a recycled entry still holds its old value. If a key
// was saved as 5 and is now set to 6, extract moves the node holding 5 from committed_ to
// pending_, and the caller puts 6 in it.
std::optional<PrefValue>& Preferences::Stage(const std::string& key) {
    if (const auto staged = pending_.writes.find(key); staged != pending_.writes.end()) return staged->second;
    if (auto reused = committed_.extract(key)) return pending_.writes.insert(std::move(reused)).position->second;
    return pending_.writes[key];
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Stage(key) = std::nullopt;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;  // then the pending changes already leave the store empty
    values_.clear();
    // Earlier staged writes can go because the clear covers them; later ones are staged anew and
    // applied after it.
    pending_ = PrefChanges{.clearAll = true, .writes = {}};
}

bool Preferences::Save() {
    if (!rewriteAll_ && pending_.Empty()) return true;
    PrefChanges everything;
    if (rewriteAll_) {
        everything.clearAll = true;
        // values_ already includes the pending changes; deleted keys are absent from it, so the
        // clear removes them from the store.
        for (const auto& [key, value] : values_) everything.writes.emplace(key, value);
    }
    if (store_->Commit(rewriteAll_ ? everything : pending_)) {
        committed_.merge(pending_.writes);  // moves the nodes; keys already kept stay behind and go
        pending_ = PrefChanges{};
        rewriteAll_ = false;
        return true;
    }
    rewriteAll_ = true;
    return false;
}

void Preferences::SimulateCrash() {
    // Nothing changes until the load succeeds, so after a failure pending_ and rewriteAll_ still
    // describe what Save has to write.
    std::optional<PrefMap> durable = store_->LoadAll();
    if (!durable) {
        Log::Error("Preferences: cannot read back the saved values; keeping the ones in memory");
        return;
    }
    values_ = std::move(*durable);
    pending_ = PrefChanges{};
    rewriteAll_ = false;
}

}  // namespace engine
