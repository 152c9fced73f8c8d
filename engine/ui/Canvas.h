#pragma once
// Canvas: the root of a piece of interface, and the unit of drawing order.
//
// - A root canvas (no Canvas on any ancestor) is a screen canvas laid over the camera's view: its
//   rect is 1920 canvas units high and 1920 × aspect wide (reference 1080 × 1920, matched to height),
//   its object sits at world (0, 0, 0) with world scale 0.01, so one world unit is 100 canvas units
//   for every window size. It re-lays itself when the screen size changes (its children follow
//   their anchors). Put it on an object made with CreateObjectWith<RectTransform>.
// - A nested canvas with overrideSorting draws, and is hit by raycasts, at its own (sorting layer,
//   sorting order); without it, everything under it follows the parent canvas.
// - Sorting layers are those of SortingLayers.h; an unknown name means "Default" (one log line).
//
// Drawing order of the frame: (layer, order) of the drawable's sorting canvas, then scene-tree order
// (see DrawSystem.h).

#include <string>

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Camera;
class GameObject;

class Canvas : public Component {
public:
    const std::string& sortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return layerIndex_; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool isRootCanvas() const;
    // The outermost canvas this one is under (itself when root).
    Canvas* rootCanvas() const;
    // (layer, order) of what this canvas draws: its own when root or overriding, else its parent's.
    SortingKey sortKey() const;
    // The key of anything drawn on or under `object`: that of the nearest canvas on it or above it;
    // the default key (Default, 0) outside any canvas.
    static SortingKey SortKeyOf(const GameObject& object);

    // Lays a root canvas over the camera's view (nothing for a nested canvas). The draw pass calls
    // it whenever the screen size changes; a root canvas also lays itself out when it wakes.
    void ApplyScreenLayout(const Camera& camera);
    // World units per canvas unit of a root canvas (0.01).
    static float ScaleFactor();

    void Awake() override;
    void OnEnable() override;

private:
    std::string layerName_ = "Default";
    int layerIndex_ = 0;
    int order_ = 0;
    bool overrideSorting_ = false;
    uint32_t laidOutRevision_ = 0;  // the camera screen revision of the last layout
};

}  // namespace engine
