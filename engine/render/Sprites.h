#pragma once
// Sprites: named images painted at start-up by recipes (content/ registers them), so the game ships
// no image files. A recipe paints a Bitmap once, the first time the sprite is asked for; the
// renderer backend uploads it as a texture when it is first drawn.
//
// Process-wide registry (sprites are the same for every World); main thread only.
//
//   Sprites::Register("Circle", 64, 64, [](Bitmap& b) { ... paint ... });
//   const Sprite* circle = Sprites::Find("Circle");   // nullptr (and one log line) when unknown

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

struct Sprite {
    std::string name;
    TextureHandle texture;
    UvRect uv;
    int width = 0;   // pixels of the painted image: the sprite's native size
    int height = 0;
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 = a plain stretched sprite.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class Sprites {
public:
    using Recipe = std::function<void(Bitmap&)>;

    static void Register(const std::string& name, int width, int height, Recipe recipe);
    static void SetBorder(const std::string& name, float left, float bottom, float right, float top);
    static const Sprite* Find(const std::string& name);

    // The painted pixels of a texture (for backends uploading it); nullptr for an unknown handle.
    static const Bitmap* Pixels(TextureHandle texture);
    // Textures made at run time (rendered text, for instance) get handles from here too.
    static TextureHandle AddTexture(Bitmap pixels);
    static void ReplaceTexture(TextureHandle texture, Bitmap pixels);
    // Empties a texture and hands back its pixels (their buffer reusable for a later image).
    static Bitmap TakeTexture(TextureHandle texture);
    // Bumped whenever a texture's pixels change, so backends know to upload again.
    static uint32_t Revision(TextureHandle texture);
};

}  // namespace engine
