/*
 * Finds the canvas that decides an object's drawing order, and lays root canvases over the
 * camera's view. Both rest on walking up the ancestors anew at each call, so a change of parent
 * needs no cached root to be refreshed. Layout runs in Awake, and again in OnEnable if the
 * camera's screen revision differs from the one last laid out.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The search starts at the parent, because GetComponentInParent also looks at the object it is
// called on and would find the object's own canvas.
Canvas* CanvasAbove(const GameObject& object) {
    GameObject* parentObject = object.parent();
    return parentObject == nullptr ? nullptr : parentObject->GetComponentInParent<Canvas>();
}

}  // namespace

void Canvas::SetSortingLayerName(std::string name) {
    layerIndex_ = SortingLayers::IndexOf(name, gameObject().name());
    // The name is read back from the index, so after an unknown name the stored one is that of the
    // layer really in use.
    layerName_ = std::string(SortingLayers::NameOf(layerIndex_));
}

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = CanvasAbove(root->gameObject())) root = above;
    return root;
}

SortingKey Canvas::sortKey() const {
    const Canvas* canvas = this;
    // Stops at the first overriding canvas or at the root: a plain canvas inside an overriding one
    // of order 5, under a root of order 0, sorts at 5.
    while (!canvas->overrideSorting_) {
        const Canvas* above = CanvasAbove(canvas->gameObject());
        if (above == nullptr) break;
        canvas = above;
    }
    return {canvas->layerIndex_, canvas->order_};
}

SortingKey Canvas::SortKeyOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas == nullptr ? SortingKey{} : canvas->sortKey();
}

float Canvas::ScaleFactor() { return Camera::kCanvasScale; }

void Canvas::ApplyScreenLayout(const Camera& camera) {
    if (!isRootCanvas()) return;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect == nullptr) {
        // Logged only while the recorded revision is 0; recording the camera's revision below
        // keeps later screen changes from repeating it.
        if (laidOutRevision_ == 0) Log::Error("Canvas \"" + gameObject().name() + "\" needs a RectTransform");
        laidOutRevision_ = camera.screenRevision();
        return;
    }
    laidOutRevision_ = camera.screenRevision();
    const float height = Camera::kCanvasReferenceHeight;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The height is fixed and the width follows the window: an aspect of 0.5625 gives 1080 by
    // 1920.
    rect->SetSizeDelta({height * camera.aspect(), height});
    rect->SetPosition({0.0f, 0.0f, 0.0f});
    rect->SetRotation(0.0f);
    const Transform* parentTransform = rect->parent();
    const Vector3 parentScale = parentTransform == nullptr ? Vector3::One() : parentTransform->lossyScale();
    // Divides the parent's scale out so that the world scale stays as wanted: 0.01 under a parent
    // scaled by 2 needs a local 0.005. A parent scale of 0 cannot be divided out, so the wanted
    // value is used as it is.
    auto ratio = [](float wanted, float parentValue) { return parentValue == 0.0f ? wanted : wanted / parentValue; };
    const float scale = ScaleFactor();
    rect->SetLocalScale({ratio(scale, parentScale.x), ratio(scale, parentScale.y), ratio(1.0f, parentScale.z)});
}

void Canvas::Awake() {
    if (isRootCanvas()) ApplyScreenLayout(world().GetSystem<DrawSystem>().camera());
}

void Canvas::OnEnable() {
    const Camera& camera = world().GetSystem<DrawSystem>().camera();
    if (laidOutRevision_ != camera.screenRevision() && isRootCanvas()) ApplyScreenLayout(camera);
}

}  // namespace engine
