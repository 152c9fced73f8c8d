/*
 * Turns a sprite and its settings into triangles. Draw has BuildLocalMesh fill the scratch buffers
 * in rect-local units, moves the positions to world space in place and hands them to the draw
 * list. BuildLocalMesh clears the buffers once and picks a builder by image type; the builders
 * only append, offsetting their indices by the vertices already there. Except for nine-slices,
 * texture coordinates come from one Mapping over the whole area, so a partial shape shows the
 * matching part of the texture instead of a squeezed whole.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Maps between a rect in local units and its uv rectangle (v0 is the texture's top row, local y grows up).
struct Mapping {
    Rect area;
    UvRect uv;

    Vertex At(float x, float y, Color color) const {
        // A rect without width or height would divide by zero; its points take u0 or v1 instead.
        const float tx = area.width == 0.0f ? 0.0f : (x - area.x) / area.width;
        const float ty = area.height == 0.0f ? 0.0f : (y - area.y) / area.height;
        // v runs from v1 at the bottom to v0 at the top: with v0 = 0 and v1 = 1, a point a quarter
        // of the way up gets 1 - 0.25 = 0.75.
        return {{x, y}, {uv.u0 + (uv.u1 - uv.u0) * tx, uv.v1 + (uv.v0 - uv.v1) * ty}, color};
    }
};

void AddQuadIndices(std::vector<uint32_t>& indices, uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
    // Two triangles share the diagonal from bl to tr, both wound clockwise with y up.
    indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
}

void AddRect(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const Mapping& map, Rect part, Color color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(map.At(part.xMin(), part.yMin(), color));
    vertices.push_back(map.At(part.xMin(), part.yMax(), color));
    vertices.push_back(map.At(part.xMax(), part.yMax(), color));
    vertices.push_back(map.At(part.xMax(), part.yMin(), color));
    AddQuadIndices(indices, base, base + 1, base + 2, base + 3);
}

// The rect shrunk to the sprite's aspect, centred.
Rect FitAspect(Rect area, const Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0 || area.width <= 0.0f || area.height <= 0.0f) return area;
    const float spriteAspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    const float areaAspect = area.width / area.height;
    Rect fitted = area;
    // A sprite relatively wider than the rect keeps the full width and gives up height: 200 x 100
    // in a 100 x 100 rect becomes 100 / 2 = 50 high, moved up by 25.
    if (spriteAspect > areaAspect) {
        fitted.height = area.width / spriteAspect;
        fitted.y = area.y + (area.height - fitted.height) * 0.5f;
    } else {
        fitted.width = area.height * spriteAspect;
        fitted.x = area.x + (area.width - fitted.width) * 0.5f;
    }
    return fitted;
}

void BuildSliced(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Rect area, const Sprite& sprite,
                 Color color) {
    float left = sprite.borderLeft, right = sprite.borderRight, bottom = sprite.borderBottom, top = sprite.borderTop;
    // Borders wider than the rect shrink in proportion so the corners meet.
    if (left + right > area.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a rect 20 wide shrink by 20 / 40 to 15 and 5.
        const float shrink = area.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > area.height && bottom + top > 0.0f) {
        const float shrink = area.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const UvRect& uv = sprite.uv;
    const float spriteWidth = static_cast<float>(std::max(sprite.width, 1));
    const float spriteHeight = static_cast<float>(std::max(sprite.height, 1));
    const float du = uv.u1 - uv.u0;
    const float dv = uv.v1 - uv.v0;
    const std::array<float, 4> xs = {area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
    // The texture cuts use the sprite's own borders, not the shrunk ones, so a squeezed corner
    // still shows its whole artwork. A left border of 10 on a sprite 40 wide, with u from 0 to 1,
    // cuts at 0.25.
    const std::array<float, 4> us = {uv.u0, uv.u0 + du * sprite.borderLeft / spriteWidth,
                                     uv.u1 - du * sprite.borderRight / spriteWidth, uv.u1};
    const std::array<float, 4> ys = {area.yMin(), area.yMin() + bottom, area.yMax() - top, area.yMax()};
    // Listed from v1 to v0 because ys runs from the bottom up.
    const std::array<float, 4> vs = {uv.v1, uv.v1 - dv * sprite.borderBottom / spriteHeight,
                                     uv.v0 + dv * sprite.borderTop / spriteHeight, uv.v0};
    const auto base = static_cast<uint32_t>(vertices.size());
    for (size_t row = 0; row < 4; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            vertices.push_back({{xs[column], ys[row]}, {us[column], vs[row]}, color});
        }
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            // Vertices lie row by row, four to a row, so the one above is 4 further on: row 1,
            // column 2 starts at base + 6 and also uses base + 10, base + 11 and base + 7.
            const uint32_t bl = base + row * 4 + column;
            AddQuadIndices(indices, bl, bl + 4, bl + 5, bl + 1);
        }
    }
}

// Angles run counter-clockwise from the local +x axis, y up, and point at the midpoint of the
// chosen edge.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom: return -90.0f;
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
    }
    return -90.0f;
}

// The point where a ray from the centre at `degrees` meets the square [-1, 1]².
Vector2 SquareBoundary(float degrees) {
    const float cosine = std::cos(degrees * kDegrees);
    const float sine = std::sin(degrees * kDegrees);
    // Dividing by the larger component pushes the point out to the square's edge: 45 degrees gives
    // (1, 1). That component is at least about 0.707, so it can't be zero.
    const float reach = std::max(std::abs(cosine), std::abs(sine));
    return {cosine / reach, sine / reach};
}

// A pie of the rect swept from the origin direction; angles are measured with the rect squashed to a
// square, so each quarter of the fill covers a quarter of the rect. The origin is an edge's midpoint,
// so each whole quarter swept is the rect's corner quadrant (drawn as a rectangle, which renderers
// draw fastest); the part of a quarter is a fan from the centre.
void BuildRadial(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const Mapping& map, float amount,
                 FillOrigin origin, bool clockwise, Color color) {
    const Rect area = map.area;
    const Vector2 centre = area.center();
    const Vector2 half = area.size() * 0.5f;
    auto pointAt = [&](float degrees) {
        const Vector2 p = SquareBoundary(degrees);
        return Vector2{centre.x + p.x * half.x, centre.y + p.y * half.y};
    };
    const float direction = clockwise ? -1.0f : 1.0f;
    const float start = OriginAngle(origin);
    const float sweep = amount * 360.0f;
    float done = 0.0f;
    // Whole quarters come first: an amount of 0.6 sweeps 216 degrees, so two rectangles are added
    // and 36 degrees remain for the fan.
    for (; done + 90.0f <= sweep; done += 90.0f) {
        // Halfway through a quarter, the boundary point is a corner of the rect, and with the
        // centre it spans the quadrant. Clockwise from Bottom, the first is at -90 - 45 = -135
        // degrees, the bottom-left corner.
        const Vector2 corner = pointAt(start + direction * (done + 45.0f));
        AddRect(vertices, indices, map,
                {std::min(centre.x, corner.x), std::min(centre.y, corner.y), half.x, half.y}, color);
    }
    // At an exact multiple of a quarter nothing is left over, and a fan would have no area.
    if (sweep - done <= 0.0f) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vector2 from = pointAt(start + direction * done);
    vertices.push_back(map.At(centre.x, centre.y, color));
    vertices.push_back(map.At(from.x, from.y, color));
    // Past 45 degrees the outline turns a corner of the rect; without this vertex the fan would
    // cut straight across it.
    if (sweep - done > 45.0f) {
        const Vector2 corner = pointAt(start + direction * (done + 45.0f));
        vertices.push_back(map.At(corner.x, corner.y, color));
    }
    const Vector2 to = pointAt(start + direction * sweep);
    vertices.push_back(map.At(to.x, to.y, color));
    const auto last = static_cast<uint32_t>(vertices.size());
    // The vertices after the centre are in sweep order, so each neighbouring pair forms a triangle
    // with it: two with the corner vertex, one without.
    for (uint32_t i = base + 1; i + 1 < last; ++i) indices.insert(indices.end(), {base, i, i + 1});
}

void BuildFilled(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const Mapping& map, float amount,
                 FillMethod method, FillOrigin origin, bool clockwise, Color color) {
    if (amount <= 0.0f) return;
    Rect part = map.area;
    switch (method) {
        case FillMethod::Horizontal:
            // Only the shape shrinks, as the mapping still spans the full area: 0.25 of a rect 200
            // wide draws 50 units with a quarter of the texture.
            part.width = map.area.width * amount;
            if (origin == FillOrigin::Right) part.x = map.area.xMax() - part.width;
            AddRect(vertices, indices, map, part, color);
            return;
        case FillMethod::Vertical:
            part.height = map.area.height * amount;
            if (origin == FillOrigin::Top) part.y = map.area.yMax() - part.height;
            AddRect(vertices, indices, map, part, color);
            return;
        case FillMethod::Radial360:
            if (amount >= 1.0f) {
                AddRect(vertices, indices, map, part, color);
            } else {
                BuildRadial(vertices, indices, map, amount, origin, clockwise, color);
            }
            return;
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // std::clamp would pass NaN through, so non-finite amounts, infinities included, become 0.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || sprite_ == nullptr) return;
    const Rect parent = rect->ParentRect();
    const Vector2 stretch = rect->anchorMax() - rect->anchorMin();
    // The span between the anchors already takes a share of the parent, so that share is
    // subtracted: a sprite 64 wide with anchors from 0 to 0.5 in a parent 200 wide gets 64 - 100 =
    // -36.
    rect->SetSizeDelta({static_cast<float>(sprite_->width) - parent.width * stretch.x,
                        static_cast<float>(sprite_->height) - parent.height * stretch.y});
}

void Image::BuildLocalMesh(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const {
    vertices.clear();
    indices.clear();
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    Rect area = rect->rect();
    if (preserveAspect_ && sprite_ != nullptr && type_ != ImageType::Sliced) area = FitAspect(area, *sprite_);
    // Built after the aspect fit, so fills measure their share and their texture coordinates over
    // the fitted area.
    const Mapping map{area, sprite_ != nullptr ? sprite_->uv : UvRect{}};
    const Color tint = color();
    switch (type_) {
        case ImageType::Simple:
            AddRect(vertices, indices, map, area, tint);
            return;
        case ImageType::Sliced: {
            const bool hasBorders = sprite_ != nullptr && (sprite_->borderLeft > 0 || sprite_->borderRight > 0 ||
                                                            sprite_->borderBottom > 0 || sprite_->borderTop > 0);
            if (hasBorders) {
                BuildSliced(vertices, indices, area, *sprite_, tint);
            } else {
                AddRect(vertices, indices, map, area, tint);
            }
            return;
        }
        case ImageType::Filled:
            BuildFilled(vertices, indices, map, fillAmount_, fillMethod_, fillOrigin_, fillClockwise_, tint);
            return;
    }
}

void Image::Draw(DrawList& out) {
    if (color().a <= 0.0f) return;
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    BuildLocalMesh(scratchVertices_, scratchIndices_);
    if (scratchIndices_.empty()) return;
    const Affine2D toWorld = rect->LocalToWorld();
    // Overwriting the local positions works because each Draw rebuilds them first.
    for (Vertex& vertex : scratchVertices_) vertex.position = toWorld.TransformPoint(vertex.position).XY();
    out.AddTriangles(sprite_ != nullptr ? sprite_->texture : TextureHandle{}, scratchVertices_, scratchIndices_);
}

}  // namespace engine
