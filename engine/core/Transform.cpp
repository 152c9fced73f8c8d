/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call, so there is no cache to invalidate. The world setters convert
 * back into the parent's space before storing. Hierarchy changes move the unique_ptr that owns a
 * GameObject between lists: a parent's children or a scene's roots. The place in that list is the
 * sibling index.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A zero divisor returns the value unchanged instead of infinity or NaN: 6 over 2 gives 3, 6 over
// 0 gives 6.
float SafeRatio(float value, float divisor) { return divisor == 0.0f ? value : value / divisor; }

}  // namespace

Affine2D Transform::LocalToWorld() const {
    Affine2D matrix = LocalMatrix();
    for (const GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
        // Ancestors multiply from the left, so a point goes through this object's own matrix first
        // and the root's last.
        matrix = node->transform().LocalMatrix() * matrix;
    }
    return matrix;
}

Vector3 Transform::position() const {
    const Affine2D matrix = LocalToWorld();
    return {matrix.tx, matrix.ty, matrix.tz};
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parentTransform = parent();
    localPosition_ = parentTransform == nullptr ? worldPosition : parentTransform->InverseTransformPoint(worldPosition);
}

float Transform::rotation() const {
    float degrees = localRotation_;
    for (const GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
        degrees += node->transform().localRotation_;
    }
    return NormalizeDegrees(degrees);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parentTransform = parent();
    // Stored without normalizing: asking for 10 degrees under a parent at 30 stores -20, and
    // rotation() adds the two up again.
    localRotation_ = parentTransform == nullptr ? worldDegrees : worldDegrees - parentTransform->rotation();
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale the
// result is only approximate.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
        const Vector3 s = node->transform().localScale_;
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject == nullptr ? nullptr : &parentObject->transform();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent()) {
        // The walk starts at this transform, so it counts as its own child; SetParent relies on
        // that to refuse a move under itself.
        if (node == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& object = gameObject();
    if (!object.IsAlive()) {
        Log::Error("SetParent: \"" + object.name() + "\" is destroyed");
        return;
    }
    // An object with neither parent nor scene goes on even for a null parent, so that it gets
    // added to a root list.
    if (newParent == parent() && (newParent != nullptr || object.scene() != nullptr)) return;
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: \"" + object.name() + "\" cannot move under itself or its own child");
        return;
    }
    // Read before Detach, because these values depend on the old parent chain.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    World& owningWorld = world();
    // From here until the push_back below, this local is what keeps the object alive.
    std::unique_ptr<GameObject> owned = owningWorld.Detach(object);
    if (newParent != nullptr) {
        GameObject& parentObject = newParent->gameObject();
        object.parent_ = &parentObject;
        parentObject.children_.push_back(std::move(owned));
        object.SetSceneRecursive(parentObject.scene_);
    } else {
        // A former child becomes a root of the scene it was in; the active scene is the fallback.
        Scene* scene = object.scene_ != nullptr ? object.scene_ : &owningWorld.activeScene();
        scene->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent == nullptr ? Vector3::One() : newParent->lossyScale();
        // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 stores
        // 3. When worldPositionStays is false, the local values are kept and the object may move
        // in the world.
        localScale_ = {SafeRatio(worldScale.x, parentScale.x), SafeRatio(worldScale.y, parentScale.y),
                       SafeRatio(worldScale.z, parentScale.z)};
    }
    // Moved under a destroyed parent: it goes with that parent, hooks included.
    if (object.parent_ != nullptr && object.parent_->destroyQueued_) owningWorld.MarkDead(object);
    // Comes last, so that it sees the new parent, placement and destroyed state.
    owningWorld.OnActivityChanged(object);
}

size_t Transform::childCount() const { return gameObject().childCount(); }

Transform& Transform::GetChild(size_t index) const { return gameObject().child(index).transform(); }

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject().Find(path);
    return found == nullptr ? nullptr : &found->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& object = gameObject();
    auto& siblings = Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &object) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // Out-of-range indices go to the nearest end: with four siblings, -1 becomes 0 and 99 becomes
    // 3.
    const int target = std::clamp(index, 0, std::max(last, 0));
    if (target == current) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, counted after the erase: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.insert(siblings.begin() + target, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    GameObject& object = gameObject();
    // An object without a parent must already belong to a scene here, as that scene's roots are
    // its siblings.
    return object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
}

}  // namespace engine
