#pragma once
// Image: a sprite, or a plain coloured rectangle when it has none, tinted by its colour.
//
// - Simple: the sprite stretched over the rect (or fitted inside it, centred, with preserveAspect).
// - Sliced: nine-slice with the sprite's borders (in sprite pixels = canvas units); corners keep
//   their size, edges and centre stretch. Borders larger than the rect shrink in proportion.
// - Filled: only a part of the sprite shows, fillAmount (clamped to [0, 1]) of it:
//     Horizontal  from the Left (or Right) edge
//     Vertical    from the Bottom (or Top) edge
//     Radial360   a pie swept around the centre starting at the Bottom, Right, Top or Left,
//                 clockwise or counter-clockwise; 0.25 shows a quarter of the rect.
// - A raycast receiver is an Image with colour alpha 0 and raycastTarget true: it draws nothing and
//   catches taps.
// - SetNativeSize makes the rect the sprite's size in pixels (canvas units).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills use Left/Right, vertical ones Bottom/Top (others read as Left and Bottom).
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void SetNativeSize();

    // Appends the image's triangles (world units) to `out`; nothing when fully transparent.
    void Draw(DrawList& out) override;

    // The image's triangles in its rect transform's local units (tests and hit checks use them).
    // Vertex colours are the tint; cleared first.
    void BuildLocalMesh(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;

private:
    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;

    // Reused between frames so a steady frame allocates nothing.
    std::vector<Vertex> scratchVertices_;
    std::vector<uint32_t> scratchIndices_;
};

}  // namespace engine
