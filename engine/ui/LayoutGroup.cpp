/*
 * Measures and places interface objects by walking a subtree twice, all widths and then all
 * heights. Measuring climbs from the leaves: SizesOf asks the object's group, which may ask its
 * children in turn, or falls back on text or sprite, and LayoutElement values are laid over the
 * result. Placing runs the other way: a node's own rect is settled and its children are placed
 * before the walk enters them, so a nested group reads a rect its parent has already set. No sizes
 * are kept here between calls.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float On(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The first live, enabled T on the object. The layout pass asks this of every node every frame, so
// it walks the components in place rather than collecting them.
template <class T>
T* Enabled(const GameObject& object) {
    // Tests enabled() but not whether the object is active, which LayOutTree and LayoutChildren
    // check themselves. The cast also matches derived classes, so asking for LayoutGroup finds a
    // LinearLayoutGroup.
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (!component.IsAlive()) continue;
        auto* candidate = dynamic_cast<T*>(&component);
        if (candidate != nullptr && candidate->enabled()) return candidate;
    }
    return nullptr;
}

bool HasLayoutComponent(const GameObject& object) {
    return Enabled<LayoutGroup>(object) != nullptr || Enabled<ContentSizeFitter>(object) != nullptr;
}

// Sizes from what the object shows, when no layout group decides.
LayoutSizes ContentSizes(const GameObject& object, int axis) {
    if (const Text* text = Enabled<Text>(object)) {
        return {0.0f, axis == 0 ? text->preferredWidth() : text->preferredHeight(), 0.0f};
    }
    // An image without a sprite falls through to the zero sizes below.
    if (const Image* image = Enabled<Image>(object); image != nullptr && image->sprite() != nullptr) {
        const int pixels = axis == 0 ? image->sprite()->width : image->sprite()->height;
        return {0.0f, static_cast<float>(pixels), 0.0f};
    }
    return {};
}

void LayOutTree(RectTransform& node, int axis) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // The fitter goes first because the group places its children inside the rect the fitter
    // leaves; the children follow last, once their own rects are set.
    if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object)) fitter->FitAxis(axis);
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) group->LayOutAxis(axis);
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.IsAlive()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(&child.transform())) LayOutTree(*rect, axis);
    }
}

}  // namespace

void LayoutGroup::Rebuild(RectTransform& root) {
    LayOutTree(root, 0);
    LayOutTree(root, 1);
}

LayoutSizes LayoutGroup::SizesOf(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    const LayoutGroup* group = Enabled<LayoutGroup>(object);
    LayoutSizes sizes = group != nullptr ? group->SizesOnAxis(axis) : ContentSizes(object, axis);
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero is a real override; a negative value keeps what was measured above.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // A min can overtake the preferred size: min 80 over a 50-pixel sprite gives preferred 80.
    // LinearLayoutGroup relies on this order when it interpolates between the two.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutGroup::IsLayoutRoot(const Component& component) {
    // Starts at the parent, so a fitter and a group on the same object do not stop each other from
    // being roots.
    for (const GameObject* node = component.gameObject().parent(); node != nullptr; node = node->parent()) {
        if (node->activeInHierarchy() && HasLayoutComponent(*node)) return false;
    }
    return true;
}

void LayoutGroup::LateUpdate() {
    RectTransform* rect = rectTransform();
    if (rect != nullptr && IsLayoutRoot(*this)) Rebuild(*rect);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = gameObject();
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.IsAlive() || !child.activeSelf()) continue;
        auto* rect = dynamic_cast<RectTransform*>(&child.transform());
        if (rect == nullptr) continue;
        if (const LayoutElement* element = Enabled<LayoutElement>(child); element != nullptr && element->ignoreLayout) {
            continue;
        }
        children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Reads the anchor as a cell of a 3 by 3 grid numbered row by row, so it depends on the order
    // of the TextAnchor values. Value 5 gives column 2 and row 1: 1.0 horizontally, 0.5
    // vertically.
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const RectTransform* rect = rectTransform();
    const float available = rect != nullptr ? On(rect->rect().size(), axis) : 0.0f;
    // With 200 available, padding 10 on both sides and 100 required, the surplus is 80 and a
    // centred block starts at 10 + 40 = 50. An oversized block makes the surplus negative: 220
    // required gives -40, and the centred block starts at -10.
    const float surplus = available - (required + PaddingOn(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    // Anchors come before the size: once they meet in a point, the parent adds nothing and
    // sizeDelta is the child's actual size.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 sizeDelta = child.sizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    child.SetSizeDelta(sizeDelta);
    PlaceChild(child, axis, position);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const float size = On(child.rect().size(), axis);
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) {
        anchored.x = position + size * child.pivot().x;
    } else {
        // Local y grows upward while `position` counts down from the top, hence the negation.
        // Position 10, size 40 and pivot y 0.25 give -10 - 30 = -40, which puts the top edge at
        // -10.
        anchored.y = -position - size * (1.0f - child.pivot().y);
    }
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
