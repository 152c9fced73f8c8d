#pragma once
// Transform: an object's place in its parent's space (position, rotation about z in degrees, scale)
// and its link to the parent and children. Every GameObject has exactly one, as its first component.
//
// World values are derived from the chain of parents on every read; setting a world value stores the
// local value that produces it. Rotation reads back folded into [0, 360).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() { receivesFrames_ = false; }

    // A new transform of this one's kind: a template instantiated under an interface object gets an
    // interface transform (RectTransform) as its root.
    virtual std::unique_ptr<Transform> MakeOfSameKind() const { return std::make_unique<Transform>(); }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float localRotation() const { return NormalizeDegrees(localRotation_); }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (what the Parts call the lossy scale).
    Vector3 lossyScale() const;

    Affine2D LocalMatrix() const { return Affine2D::FromTRS(localPosition_, localRotation_, localScale_); }
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }

    Transform* parent() const;
    // Moves this object under `newParent` (nullptr: a root of its scene), keeping its world position,
    // rotation and scale when asked. Refused (logged) when `newParent` is this object or a descendant.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform& GetChild(size_t index) const;
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
