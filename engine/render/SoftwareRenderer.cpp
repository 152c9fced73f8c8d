/*
 * Draws a DrawList on the CPU in three passes: vertices are converted from world to pixel
 * coordinates, rows that no opaque fill will hide are cleared, and commands are drawn in list
 * order. The clear and the draw share the converted vertices and the same quad test, so the
 * conversion must come first in each frame. Texture slots outlive the frame, indexed by handle id,
 * and the rasteriser's clip is shared state that each pass resets before relying on it.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"

namespace engine::detail {
namespace {

constexpr size_t kSpareStorage = 16;

// Clamping first keeps the cast within 0 to 255: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
uint8_t ToByte(float value) {
    // Rounds half up like std::lround for the clamped range, without the library call per channel.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Rgba8 ToRgba8(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) : width_(1), height_(1) { Resize(width, height); }

// Sizes below 1 become 1, so the frame has at least one pixel. Rendering reads width_ and height_
// anew each time, so nothing else needs updating here.
void SoftwareRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    frame_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF000000u);
}

void SoftwareRenderer::Render(const DrawList& list, const Camera& camera) {
    stats_ = {};
    ConvertVertices(list, camera);
    // Set again each frame because Resize may have moved the frame's buffer. The last argument is
    // the row stride, equal to the width as rows are packed without gaps.
    raster_.SetTarget(frame_.data(), width_, height_, width_);
    ClearUncoveredRows(list, camera);
    for (const DrawCommand& command : list.Commands()) DrawCommandOf(command, list.Indices(), camera);
    // The live count carries over from frame to frame while stats_ is zeroed at the start of each,
    // so it is copied in at the end.
    stats_.liveTextures = liveTextures_;
}

Bitmap SoftwareRenderer::ReadPixels() {
    Bitmap pixels(width_, height_);
    uint8_t* out = pixels.rgba.data();
    // Unpacks 0xAARRGGBB into R, G, B, A bytes: 0xFF336699 becomes 51, 102, 153, 255. Alpha is
    // written as 255 whatever the pixel holds.
    for (const uint32_t pixel : frame_) {
        *out++ = static_cast<uint8_t>(pixel >> 16);
        *out++ = static_cast<uint8_t>(pixel >> 8);
        *out++ = static_cast<uint8_t>(pixel);
        *out++ = 255;
    }
    return pixels;
}

void SoftwareRenderer::ConvertVertices(const DrawList& list, const Camera& camera) {
    const std::vector<Vertex>& source = list.Vertices();
    vertices_.resize(source.size());
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    for (size_t i = 0; i < source.size(); ++i) {
        const Vertex& v = source[i];
        const Vector2 viewport = camera.WorldToViewport(v.position);
        // Viewport y grows upwards and pixel rows grow downwards, hence the flip: on an 800 × 600
        // frame, viewport (0.25, 0.75) lands at pixel (200, 150).
        vertices_[i] = {viewport.x * width, (1.0f - viewport.y) * height, v.uv.x, v.uv.y, ToRgba8(v.color)};
    }
}

void SoftwareRenderer::ClearUncoveredRows(const DrawList& list, const Camera& camera) {
    coveredRows_.assign(static_cast<size_t>(height_), 0);
    const std::vector<uint32_t>& indices = list.Indices();
    for (const DrawCommand& command : list.Commands()) {
        // Textured commands are passed over, since their texels may let the background through,
        // and fewer than six indices cannot form a quad.
        if (command.texture.id != 0 || command.indexCount < 6) continue;
        raster_.ResetClip();
        if (command.clip && !raster_.SetClip(ClipOf(*command.clip, camera))) continue;
        // The command's quads as DrawCommandOf finds them; the opaque ones are filled.
        const uint32_t* at = indices.data() + command.firstIndex;
        const uint32_t* const end = at + command.indexCount;
        while (end - at >= 3) {
            EdgeRect target;
            EdgeRect unused;
            // The steps must match DrawCommandOf: six indices for a quad, three otherwise. A
            // different step could mark rows for a rectangle that the draw pass never fills,
            // leaving the previous frame's pixels there.
            if (end - at < 6 || !UprightQuad(at, nullptr, target, unused)) {
                at += 3;
                continue;
            }
            // Only alpha 255 counts: a translucent fill blends with what lies beneath, so its rows
            // still need the clear.
            const PixelRect covered = vertices_[at[0]].color.a == 255 ? raster_.Covered(target) : PixelRect{};
            if (covered.x == 0 && covered.width == width_) {
                std::fill_n(coveredRows_.begin() + covered.y, covered.height, uint8_t{1});
            }
            at += 6;
        }
    }
    // The clip of the last command examined would otherwise still be set when the rows are filled.
    raster_.ResetClip();
    const Rgba8 clear = ToRgba8(clear_);
    const uint32_t argb = 0xFF000000u | uint32_t{clear.r} << 16 | uint32_t{clear.g} << 8 | uint32_t{clear.b};
    // Alternates between runs of uncovered and covered rows. With six rows of which 2 and 3 are
    // covered, it fills 0 to 2 and then 4 to 6, ends excluded; if row 0 is covered, the first
    // range is empty.
    for (int y = 0; y < height_;) {
        int end = y;
        while (end < height_ && coveredRows_[static_cast<size_t>(end)] == 0) ++end;
        raster_.FillRows(y, end, argb);
        while (end < height_ && coveredRows_[static_cast<size_t>(end)] != 0) ++end;
        y = end;
    }
}

// The top edge comes from yMax and the bottom from yMin, because world y points up. The scaling
// matches ConvertVertices, so clip edges and vertices at the same world position line up.
EdgeRect SoftwareRenderer::ClipOf(const WorldRect& clip, const Camera& camera) const {
    const Vector2 topLeft = camera.WorldToViewport({clip.xMin, clip.yMax});
    const Vector2 bottomRight = camera.WorldToViewport({clip.xMax, clip.yMin});
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    return {topLeft.x * width, (1.0f - topLeft.y) * height, bottomRight.x * width, (1.0f - bottomRight.y) * height};
}

void SoftwareRenderer::DrawCommandOf(const DrawCommand& command, const std::vector<uint32_t>& indices,
                                     const Camera& camera) {
    if (command.indexCount == 0) return;
    raster_.ResetClip();
    // A command whose clip is refused, or whose texture has no pixels, returns before the
    // counters, so stats cover only commands that reach the rasteriser.
    if (command.clip && !raster_.SetClip(ClipOf(*command.clip, camera))) return;
    const RasterTexture* texture = command.texture.id == 0 ? nullptr : TextureFor(command.texture);
    if (command.texture.id != 0 && texture == nullptr) return;
    ++stats_.drawCalls;
    stats_.triangles += command.indexCount / 3;

    const uint32_t* at = indices.data() + command.firstIndex;
    const uint32_t* const end = at + command.indexCount;
    // One or two leftover indices are ignored. Eight indices make one quad, or two triangles, with
    // the last two unused, which agrees with the count of 8 / 3 = 2 above.
    while (end - at >= 3) {
        EdgeRect target;
        EdgeRect source;
        if (end - at >= 6 && UprightQuad(at, texture, target, source)) {
            DrawQuad(texture, vertices_[at[0]].color, target, source);
            at += 6;
        } else {
            raster_.Triangle(vertices_[at[0]], vertices_[at[1]], vertices_[at[2]], texture);
            at += 3;
        }
    }
}

// Expects corners in the order bottom-left, top-left, top-right, then bottom-right as the sixth
// index, for example 0, 1, 2, 0, 2, 3. Any other order returns false and the caller draws
// triangles, so a miss costs speed and not the shape. Without a texture, `source` is left unset.
bool SoftwareRenderer::UprightQuad(const uint32_t* i, const RasterTexture* texture, EdgeRect& target,
                                   EdgeRect& source) const {
    if (i[3] != i[0] || i[4] != i[2]) return false;
    const RasterVertex& bl = vertices_[i[0]];
    const RasterVertex& tl = vertices_[i[1]];
    const RasterVertex& tr = vertices_[i[2]];
    const RasterVertex& br = vertices_[i[5]];
    // The strict comparisons also turn away mirrored and zero-sized quads, so an accepted target
    // has left < right and top < bottom.
    const bool upright = bl.x == tl.x && tl.y == tr.y && tr.x == br.x && br.y == bl.y && bl.x < tr.x && tr.y < bl.y;
    if (!upright) return false;
    if (!(bl.color == tl.color && bl.color == tr.color && bl.color == br.color)) return false;
    target = {bl.x, tr.y, tr.x, bl.y};
    if (texture == nullptr) return true;
    // Flipped or rotated texture coordinates fail here, as the rectangle copy is given only edges
    // and no direction.
    const bool straightUv = bl.u == tl.u && tl.v == tr.v && tr.u == br.u && br.v == bl.v && bl.u < tr.u && tr.v < bl.v;
    if (!straightUv) return false;
    const auto width = static_cast<float>(texture->width);
    const auto height = static_cast<float>(texture->height);
    source = {tl.u * width, tl.v * height, br.u * width, br.v * height};
    return true;
}

void SoftwareRenderer::DrawQuad(const RasterTexture* texture, Rgba8 color, EdgeRect target, EdgeRect source) {
    if (texture == nullptr) {
        raster_.FillRect(target, color);
        return;
    }
    // Within half a pixel of the texels' own size (rasterised text): texel for pixel, sharp.
    const float texelsWide = std::round(source.right - source.left);
    const float texelsHigh = std::round(source.bottom - source.top);
    // Both axes must match, or the image is scaled as it stands. For example, a source from 10.2
    // to 30.1 rounds to 20 texels; a target from 100.4 to 120.6 is 20.2 wide, off by 0.2, so they
    // snap to 10–30 and 100–120.
    if (std::abs(target.right - target.left - texelsWide) < 0.5f && std::abs(target.bottom - target.top - texelsHigh) < 0.5f) {
        source.left = std::round(source.left);
        source.top = std::round(source.top);
        source.right = source.left + texelsWide;
        source.bottom = source.top + texelsHigh;
        target.left = std::round(target.left);
        target.top = std::round(target.top);
        target.right = target.left + texelsWide;
        target.bottom = target.top + texelsHigh;
    }
    raster_.CopyRect(*texture, source, target, color);
}

// The returned pointer is into textures_, which may move when a later call grows it, so it is used
// for the current command only.
const RasterTexture* SoftwareRenderer::TextureFor(TextureHandle handle) {
    if (handle.id >= textures_.size()) textures_.resize(handle.id + 1);
    TextureSlot& slot = textures_[handle.id];
    const uint32_t revision = Sprites::Revision(handle);
    // A new slot holds revision 0 and registered textures start at 1, so first use converts. An
    // unknown handle reports 0, which matches a new slot, and comes back as nullptr.
    if (slot.revision != revision) {
        // Stored even when there are no pixels, so an emptied texture is not looked at again until
        // its revision moves on.
        slot.revision = revision;
        const Bitmap* pixels = Sprites::Pixels(handle);
        const bool keep = pixels != nullptr && !pixels->Empty();
        if (!slot.texture.Empty()) {
            // A replaced texture is counted out here and in again below, leaving the live count
            // unchanged; an emptied one is only counted out.
            --liveTextures_;
            if (!keep) {
                if (spareStorage_.size() < kSpareStorage) spareStorage_.push_back(std::move(slot.texture.pixels));
                slot.texture.Release();
            }
        }
        if (keep) {
            ReuseStorage(slot.texture, pixels->rgba.size() / 4);
            slot.texture.Assign(*pixels);
            ++liveTextures_;
            ++stats_.textureUploads;
        }
    }
    return slot.texture.Empty() ? nullptr : &slot.texture;
}

void SoftwareRenderer::ReuseStorage(RasterTexture& texture, size_t texels) {
    if (texture.pixels.capacity() >= texels) return;
    // The smallest spare that fits, so large buffers stay for large textures.
    auto best = spareStorage_.end();
    for (auto spare = spareStorage_.begin(); spare != spareStorage_.end(); ++spare) {
        // For 300 texels with spares of 256, 1024 and 512, the 512 one is taken.
        if (spare->capacity() >= texels && (best == spareStorage_.end() || spare->capacity() < best->capacity())) {
            best = spare;
        }
    }
    if (best == spareStorage_.end()) return;
    std::swap(texture.pixels, *best);
    // After the swap the spare holds the texture's old, too small buffer, which is worth keeping
    // unless it has no storage. An empty one is removed by moving the last spare into its place,
    // as order does not matter; the check avoids moving a vector onto itself.
    if (best->capacity() == 0) {
        if (best != spareStorage_.end() - 1) *best = std::move(spareStorage_.back());
        spareStorage_.pop_back();
    }
}

}  // namespace engine::detail
