/*
 * Maps text keys to painted textures, reusing entries, strings, map nodes, bitmaps and texture
 * handles once a text is dropped. Acquire paints on a miss, Use checks a slot's generation, and
 * EvictUnused passes idle entries to Drop. Entries are reused in place, so an index alone does not
 * identify a text.
 */
#include "engine/render/TextCache.h"

#include <bit>

#include "engine/render/Sprites.h"

namespace engine {
namespace {

// Emptied text textures, reusable by any World's cache (handles are process-wide).
std::vector<TextureHandle>& FreeHandles() {
    static std::vector<TextureHandle> handles;
    return handles;
}

// Prefers an emptied handle, since the sprite registry never shrinks; replacing its pixels also
// raises the revision that backends compare.
TextureHandle StoreTexture(Bitmap pixels) {
    std::vector<TextureHandle>& free = FreeHandles();
    if (free.empty()) return Sprites::AddTexture(std::move(pixels));
    const TextureHandle handle = free.back();
    free.pop_back();
    Sprites::ReplaceTexture(handle, std::move(pixels));
    return handle;
}

// Keys are copied into reused strings; growing them in powers of two lets them settle.
void AssignKeepingRoom(std::string& into, const std::string& key) {
    // A 40-byte key that does not fit reserves 64, so later keys up to 64 bytes need no new
    // storage.
    if (key.size() > into.capacity()) into.reserve(std::bit_ceil(key.size()));
    into.assign(key);
}

}  // namespace

// Returns the handles of live entries to the shared free list, where other caches can pick them
// up.
TextCache::~TextCache() {
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].live) Drop(i);
    }
}

std::optional<TextCache::Slot> TextCache::Find(const std::string& key, double now) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return std::nullopt;
    Entry& entry = entries_[found->second];
    entry.lastUsed = now;
    return Slot{found->second, entry.generation};
}

TextCache::Slot TextCache::Acquire(const std::string& key, PaintRef paint, double now) {
    if (auto found = byKey_.find(key); found != byKey_.end()) {
        Entry& entry = entries_[found->second];
        entry.lastUsed = now;
        return {found->second, entry.generation};
    }
    uint32_t index;
    if (!freeEntries_.empty()) {
        index = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[index];
    // The painter receives the bitmap left by the entry's last text, so it can reuse the buffer,
    // and must set size and contents itself.
    Bitmap pixels = std::move(entry.spare);
    paint(pixels);
    ++paintCount_;
    AssignKeepingRoom(entry.key, key);
    entry.texture = {TextureHandle{}, pixels.width, pixels.height};
    entry.texture.texture = StoreTexture(std::move(pixels));
    entry.lastUsed = now;
    entry.live = true;
    if (entry.node.empty()) {
        // The node's key gets the same room as the entry's, so the longer keys this entry may take
        // after a drop fit it too.
        std::string roomy;
        AssignKeepingRoom(roomy, key);
        byKey_.emplace(std::move(roomy), index);
    } else {
        // The node is outside the map here, which is what allows its key to be changed before it
        // is inserted again.
        AssignKeepingRoom(entry.node.key(), key);
        entry.node.mapped() = index;
        byKey_.insert(std::move(entry.node));
    }
    return {index, entry.generation};
}

const TextTexture* TextCache::Use(Slot slot, double now) {
    if (slot.index >= entries_.size()) return nullptr;
    Entry& entry = entries_[slot.index];
    if (!entry.live || entry.generation != slot.generation) return nullptr;
    entry.lastUsed = now;
    return &entry.texture;
}

void TextCache::EvictUnused(double now) {
    // A clock that has gone backwards sweeps at once instead of waiting to catch up with the old
    // time.
    if (now - lastEviction_ < 1.0 && now >= lastEviction_) return;
    lastEviction_ = now;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].live && now - entries_[i].lastUsed > kIdleSeconds) Drop(i);
    }
}

void TextCache::Drop(uint32_t index) {
    Entry& entry = entries_[index];
    // Must run before the key is cleared, as the key finds the node to extract.
    entry.node = byKey_.extract(entry.key);
    entry.spare = Sprites::TakeTexture(entry.texture.texture);
    FreeHandles().push_back(entry.texture.texture);
    entry.live = false;
    // Makes old slots stale: one holding generation 1 no longer matches 2, even after the index
    // serves another text.
    ++entry.generation;
    entry.key.clear();
    freeEntries_.push_back(index);
}

}  // namespace engine
