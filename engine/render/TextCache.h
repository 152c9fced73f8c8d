#pragma once
// TextCache: the textures of rasterised texts, shared by key, for one World's draw pass.
//
// A Text asks for its texture by a key that names everything the pixels depend on (string, pixel
// size, style, colours, wrap width, alignment); a key seen before gets the same texture with no
// painting. A Text keeps the Slot it got and touches it each frame it draws (no lookup, no
// allocation). Entries not touched for `kIdleSeconds` are dropped: their texture is emptied and its
// handle reused for a later text; a Slot to a dropped entry reads as stale and the Text asks again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

struct TextTexture {
    TextureHandle texture;
    int width = 0;   // pixels
    int height = 0;
};

class TextCache {
public:
    static constexpr double kIdleSeconds = 3.0;

    struct Slot {
        uint32_t index = UINT32_MAX;
        uint32_t generation = 0;
    };

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The entry for `key` when there is one (marked used at `now`); no painting, no allocation.
    std::optional<Slot> Find(const std::string& key, double now);
    // The entry for `key`, painting it with `paint` when there is none.
    Slot Acquire(const std::string& key, const std::function<Bitmap()>& paint, double now);
    // The texture of a live slot, marked used at `now`; nullptr when the slot is stale.
    const TextTexture* Use(Slot slot, double now);
    // Drops entries unused for kIdleSeconds (checked at most once a second).
    void EvictUnused(double now);

    size_t entryCount() const { return byKey_.size(); }
    // Textures painted so far (tests check that unchanged text paints nothing).
    uint64_t paintCount() const { return paintCount_; }

private:
    struct Entry {
        std::string key;
        TextTexture texture;
        double lastUsed = 0.0;
        uint32_t generation = 1;
        bool live = false;
    };
    void Drop(uint32_t index);

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeEntries_;
    std::unordered_map<std::string, uint32_t> byKey_;
    uint64_t paintCount_ = 0;
    double lastEviction_ = 0.0;
};

}  // namespace engine
