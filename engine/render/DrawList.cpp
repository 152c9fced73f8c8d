/*
 * Gathers triangles into shared vertex and index buffers and splits them into commands wherever
 * the texture or clip changes. AddQuad goes through AddTriangles, which asks CommandFor for the
 * command to extend. Only the last command is ever extended, which keeps the drawing order.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

bool SameClip(const std::optional<WorldRect>& a, const std::optional<WorldRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax;
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_.reset();
}

DrawCommand& DrawList::CommandFor(TextureHandle texture) {
    // Consecutive triangles with the same texture and clip share one command (one backend call).
    if (commands_.empty() || commands_.back().texture != texture || !SameClip(commands_.back().clip, clip_)) {
        // The command starts at the current end of indices_, so CommandFor has to run before the
        // new indices are appended.
        commands_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0, clip_});
    }
    return commands_.back();
}

void DrawList::AddTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    // Leaving before CommandFor keeps empty commands out of the list.
    if (vertices.empty() || indices.size() < 3) return;
    DrawCommand& command = CommandFor(texture);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are shifted to the shared buffer: a second quad after four vertices is stored as 4,
    // 5, 6, 4, 6, 7.
    for (const uint32_t index : indices) indices_.push_back(base + index);
    command.indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::AddQuad(TextureHandle texture, const Vector2 (&corners)[4], Color color, UvRect uv) {
    // v0 is the top row, so the bottom corners take v1.
    const Vertex quad[4] = {
        {corners[0], {uv.u0, uv.v1}, color},
        {corners[1], {uv.u0, uv.v0}, color},
        {corners[2], {uv.u1, uv.v0}, color},
        {corners[3], {uv.u1, uv.v1}, color},
    };
    static constexpr uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, quad, kQuadIndices);
}

}  // namespace engine
