#pragma once
// TextCache: the textures of rasterised texts, shared by key, for one World's draw pass.
//
// A Text asks for its texture by a key that names everything the pixels depend on (string, pixel
// size, style, colours, wrap width, alignment); a key seen before gets the same texture with no
// painting. A Text keeps the Slot it got and touches it each frame it draws (no lookup, no
// allocation). Entries not touched for `kIdleSeconds` are dropped: their texture is emptied and its
// handle reused for a later text; a Slot to a dropped entry reads as stale and the Text asks again.
//
// A dropped entry keeps its pixel buffer, key capacity and map node, and the next new text takes
// them over, so a text whose string keeps changing (a counter) paints without allocating once the
// cache holds as many entries as such texts live for kIdleSeconds (a buffer grows only for a
// larger image). The painter is passed by reference (PaintRef), never copied to the heap.

#include <cstdint>
#include <type_traits>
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

// A non-owning reference to a callable `void(Bitmap&)`; valid while the callable lives (a call's
// argument, for the duration of that call).
class PaintRef {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, PaintRef>>>
    PaintRef(F&& paint)  // NOLINT(google-explicit-constructor): built implicitly from a lambda
        : callable_(const_cast<void*>(static_cast<const void*>(&paint))),
          call_([](void* callable, Bitmap& into) { (*static_cast<std::remove_reference_t<F>*>(callable))(into); }) {}

    // Paints into `into`, whose buffer the callee should keep (Bitmap::Reset) rather than replace.
    void operator()(Bitmap& into) const { call_(callable_, into); }

private:
    void* callable_;
    void (*call_)(void*, Bitmap&);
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
    Slot Acquire(const std::string& key, PaintRef paint, double now);
    // The texture of a live slot, marked used at `now`; nullptr when the slot is stale.
    const TextTexture* Use(Slot slot, double now);
    // Drops entries unused for kIdleSeconds (checked at most once a second).
    void EvictUnused(double now);

    size_t entryCount() const { return byKey_.size(); }
    // Textures painted so far (tests check that unchanged text paints nothing).
    uint64_t paintCount() const { return paintCount_; }

private:
    using KeyMap = std::unordered_map<std::string, uint32_t>;
    struct Entry {
        std::string key;
        TextTexture texture;
        Bitmap spare;           // a dropped entry's pixels, painted over by the next text here
        KeyMap::node_type node;  // a dropped entry's map node, reused for the next key
        double lastUsed = 0.0;
        uint32_t generation = 1;
        bool live = false;
    };
    void Drop(uint32_t index);

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeEntries_;
    KeyMap byKey_;
    uint64_t paintCount_ = 0;
    double lastEviction_ = 0.0;
};

}  // namespace engine
