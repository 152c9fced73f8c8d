#pragma once
// DrawList: the triangles of one frame, in drawing order, in world units (the camera turns them into
// pixels). Drawables append to it; a renderer backend draws it. Its buffers are kept between frames,
// so a steady frame allocates nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// A texture known to the renderer: 0 is a plain white texture (untextured shapes).
struct TextureHandle {
    uint32_t id = 0;
    constexpr bool operator==(const TextureHandle&) const = default;
};

struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;  // v0 = top row of the texture
};

struct Vertex {
    Vector2 position;  // world units
    Vector2 uv;
    Color color;
};

// An axis-aligned rectangle in world units (clip areas).
struct WorldRect {
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
};

struct DrawCommand {
    TextureHandle texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::optional<WorldRect> clip;
};

class DrawList {
public:
    void Clear();

    // Later triangles are clipped to `clip` (nullopt: no clipping) until the next call.
    void SetClip(std::optional<WorldRect> clip) { clip_ = clip; }
    const std::optional<WorldRect>& Clip() const { return clip_; }

    // Indices refer to `vertices` (0 = its first vertex).
    void AddTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(TextureHandle texture, const Vector2 (&corners)[4], Color color, UvRect uv = {});

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    DrawCommand& CommandFor(TextureHandle texture);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::optional<WorldRect> clip_;
};

}  // namespace engine
