/*
 * Builds, combines and inverts 2D affine maps, and folds angles. In a map, (a, b) is where the x
 * axis lands and (c, d) where the y axis lands; z has its own scale and offset.
 */
#include "engine/core/Math.h"

#include <numbers>

namespace engine {

// Scales first, then rotates, then moves: 90 degrees with scale (2, 3) sends the x axis to (0, 2)
// and the y axis to (-3, 0).
Affine2D Affine2D::FromTRS(Vector3 position, float rotationDegrees, Vector3 scale) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Affine2D m;
    m.a = cosine * scale.x;
    m.b = sine * scale.x;
    m.c = -sine * scale.y;
    m.d = cosine * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    m.scaleZ = scale.z;
    return m;
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    Affine2D m;
    m.a = a * inner.a + c * inner.b;
    m.b = b * inner.a + d * inner.b;
    m.c = a * inner.c + c * inner.d;
    m.d = b * inner.c + d * inner.d;
    m.tx = a * inner.tx + c * inner.ty + tx;
    m.ty = b * inner.tx + d * inner.ty + ty;
    m.tz = tz + inner.tz * scaleZ;
    m.scaleZ = scaleZ * inner.scaleZ;
    return m;
}

Vector3 Affine2D::TransformPoint(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * scaleZ + tz};
}

Vector3 Affine2D::TransformVector(Vector3 v) const {
    return {a * v.x + c * v.y, b * v.x + d * v.y, v.z * scaleZ};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) return {};
    Affine2D m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // Uses the inverted a to d, so those must be filled in first.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.scaleZ = scaleZ == 0.0f ? 0.0f : 1.0f / scaleZ;
    m.tz = -tz * m.scaleZ;
    return m;
}

float NormalizeDegrees(float degrees) {
    float folded = std::fmod(degrees, 360.0f);
    if (folded < 0.0f) folded += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    if (folded >= 360.0f) folded = 0.0f;
    return folded;
}

}  // namespace engine
