#pragma once
// SoftwareRenderer: draws a frame's DrawList into a frame of pixels in memory with SoftwareRaster.
// It is the offscreen backend behind Renderer::CreateOffscreen (no display, no SDL renderer), and
// the window backend draws through it when its SDL renderer is a software one.
//
// Each Render clears the frame to the clear colour (skipped for rows that an opaque one-colour
// rectangle of the list covers from edge to edge, as backgrounds do), then draws every command in
// order, clipped to its clip rect. Upright one-colour quads (two triangles (a, b, c), (a, c, d), as images and texts
// emit them) are drawn as rectangles: fills, or copies of their texels, which are the fast paths;
// a quad within half a pixel of its texture's size (rasterised text) is copied texel for pixel, so it
// stays sharp. Every other triangle is rasterised as it is.
//
// Textures come from Sprites::Pixels, converted on first use and again when Sprites::Revision
// changes; an emptied texture is released, its storage kept (a few at most) for a later texture of
// equal or smaller size, so texts repainted as a counter changes cost no allocation either. A
// steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRaster.h"

namespace engine::detail {

class SoftwareRenderer final : public Renderer {
public:
    SoftwareRenderer(int width, int height);

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    void SetClearColor(Color color) override { clear_ = color; }
    void Render(const DrawList& list, const Camera& camera) override;
    bool Present() override { return true; }
    Bitmap ReadPixels() override;
    RenderStats stats() const override { return stats_; }

    // The frame as last rendered: screenHeight() rows of screenWidth() opaque pixels 0xAARRGGBB,
    // from the top-left.
    const std::vector<uint32_t>& frame() const { return frame_; }
    // A new frame size (at least 1 × 1); the frame is black until the next Render.
    void Resize(int width, int height);

private:
    struct TextureSlot {
        RasterTexture texture;
        uint32_t revision = 0;
    };

    void ConvertVertices(const DrawList& list, const Camera& camera);
    // Clears the frame's rows to the clear colour, but for rows an opaque rectangle of the list
    // covers from edge to edge (a background drawn later hides the clear there anyway).
    void ClearUncoveredRows(const DrawList& list, const Camera& camera);
    // A command's clip rect in pixels.
    EdgeRect ClipOf(const WorldRect& clip, const Camera& camera) const;
    void DrawCommandOf(const DrawCommand& command, const std::vector<uint32_t>& indices, const Camera& camera);
    // Indices at `at` as an upright one-colour quad: its pixel edges and (textured) texel edges.
    bool UprightQuad(const uint32_t* at, const RasterTexture* texture, EdgeRect& target, EdgeRect& source) const;
    void DrawQuad(const RasterTexture* texture, Rgba8 color, EdgeRect target, EdgeRect source);
    const RasterTexture* TextureFor(TextureHandle handle);
    // Gives `texture` storage for `texels` from the spares when its own is too small.
    void ReuseStorage(RasterTexture& texture, size_t texels);

    int width_;
    int height_;
    Color clear_ = Color::Black();
    std::vector<uint32_t> frame_;
    std::vector<RasterVertex> vertices_;
    std::vector<uint8_t> coveredRows_;  // 1: a row ClearUncoveredRows need not clear
    std::vector<TextureSlot> textures_;
    std::vector<std::vector<uint32_t>> spareStorage_;  // released textures' texel buffers
    SoftwareRaster raster_;
    RenderStats stats_;
    uint32_t liveTextures_ = 0;
};

}  // namespace engine::detail
