/*
 * Keeps one process-wide table of textures, addressed by handle id, and one of sprites, addressed
 * by name. Registering stores only a recipe; the first Find paints it and adds the result as a
 * texture. Texture entries are never removed, so a handle stays valid while its pixels and
 * revision change.
 */
#include "engine/render/Sprites.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct TextureEntry {
    Bitmap pixels;
    uint32_t revision = 1;
};

struct SpriteEntry {
    Sprite sprite;
    Sprites::Recipe recipe;
    bool painted = false;
};

struct Registry {
    std::vector<TextureEntry> textures;
    std::map<std::string, SpriteEntry> sprites;

    Registry() {
        // Takes id 0 with a single white pixel, so a default handle refers to a real texture.
        // Replacing or taking id 0 is refused below.
        Bitmap white(1, 1);
        white.Set(0, 0, Color::White());
        textures.push_back({std::move(white), 1});
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Sprites::Register(const std::string& name, int width, int height, Recipe recipe) {
    SpriteEntry entry;
    entry.sprite.name = name;
    entry.sprite.width = width;
    entry.sprite.height = height;
    entry.recipe = std::move(recipe);
    // Registering a name again resets its borders and painted flag, so the next Find paints into a
    // new texture. SetBorder must therefore follow Register; before it, the call does nothing.
    TheRegistry().sprites[name] = std::move(entry);
}

void Sprites::SetBorder(const std::string& name, float left, float bottom, float right, float top) {
    auto found = TheRegistry().sprites.find(name);
    if (found == TheRegistry().sprites.end()) return;
    Sprite& sprite = found->second.sprite;
    sprite.borderLeft = left;
    sprite.borderBottom = bottom;
    sprite.borderRight = right;
    sprite.borderTop = top;
}

// The returned pointer stays valid as other sprites are registered, because map entries do not
// move.
const Sprite* Sprites::Find(const std::string& name) {
    Registry& registry = TheRegistry();
    auto found = registry.sprites.find(name);
    if (found == registry.sprites.end()) {
        Log::Error("Sprite not found: \"" + name + "\"");
        return nullptr;
    }
    SpriteEntry& entry = found->second;
    if (!entry.painted) {
        Bitmap pixels(entry.sprite.width, entry.sprite.height);
        if (entry.recipe) entry.recipe(pixels);
        entry.sprite.texture = AddTexture(std::move(pixels));
        entry.painted = true;
    }
    return &entry.sprite;
}

// The pointer is good only until the next AddTexture, which may move the entries.
const Bitmap* Sprites::Pixels(TextureHandle texture) {
    Registry& registry = TheRegistry();
    return texture.id < registry.textures.size() ? &registry.textures[texture.id].pixels : nullptr;
}

TextureHandle Sprites::AddTexture(Bitmap pixels) {
    Registry& registry = TheRegistry();
    registry.textures.push_back({std::move(pixels), 1});
    return {static_cast<uint32_t>(registry.textures.size() - 1)};
}

void Sprites::ReplaceTexture(TextureHandle texture, Bitmap pixels) {
    Registry& registry = TheRegistry();
    if (texture.id == 0 || texture.id >= registry.textures.size()) return;
    registry.textures[texture.id].pixels = std::move(pixels);
    ++registry.textures[texture.id].revision;
}

Bitmap Sprites::TakeTexture(TextureHandle texture) {
    Registry& registry = TheRegistry();
    if (texture.id == 0 || texture.id >= registry.textures.size()) return {};
    Bitmap pixels = std::move(registry.textures[texture.id].pixels);
    // A moved-from bitmap may keep its old width and height, so a fresh one makes the entry truly
    // empty.
    registry.textures[texture.id].pixels = Bitmap{};
    ++registry.textures[texture.id].revision;
    return pixels;
}

// Returns 0 for an unknown handle, while known textures start at 1.
uint32_t Sprites::Revision(TextureHandle texture) {
    Registry& registry = TheRegistry();
    return texture.id < registry.textures.size() ? registry.textures[texture.id].revision : 0;
}

}  // namespace engine
