/*
 * Builds ready-made UI objects under a parent and returns a reference to the object or its main
 * component. MakeObject creates the object with its rect, and the image, text and sorting canvas
 * builders start from it and add their component. Only MakeCanvas creates its object directly,
 * since its parent is a pointer. The factory itself keeps no state.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Objects made by the factory always have a RectTransform.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

}  // namespace

// Leaves the rect as it was created: size, position and anchors are up to the caller.
GameObject& UiFactory::MakeCanvas(World& world, std::string name, std::string sortingLayer, int order,
                                  GameObject* parent) {
    GameObject& object = world.CreateObjectWith<RectTransform>(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingLayerName(std::move(sortingLayer));
    canvas.SetSortingOrder(order);
    return object;
}

GameObject& UiFactory::MakeSortingCanvas(GameObject& parent, std::string name, std::string sortingLayer, int order) {
    GameObject& object = MakeObject(parent, std::move(name));
    // Replaces the size and position MakeObject has set, so the canvas covers its parent.
    Stretch(RectOf(object));
    Canvas& canvas = object.AddComponent<Canvas>();
    // Gives this nested canvas its own layer and order in place of those it would take from the
    // canvas around it.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(std::move(sortingLayer));
    canvas.SetSortingOrder(order);
    return object;
}

GameObject& UiFactory::MakeObject(GameObject& parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    GameObject& object = parent.world().CreateObjectWith<RectTransform>(std::move(name), &parent);
    // The cast in RectOf is valid because the object was created with a RectTransform just above.
    RectTransform& rect = RectOf(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return object;
}

Image& UiFactory::MakeImage(GameObject& parent, std::string name, Vector2 size, Color color, const Sprite* sprite,
                            Vector2 anchoredPosition) {
    GameObject& object = MakeObject(parent, std::move(name), size, anchoredPosition);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    return image;
}

Image& UiFactory::MakeRaycastReceiver(GameObject& parent, std::string name, Vector2 size) {
    // The image is fully transparent and has no sprite passed in: it is there to catch pointer
    // events over its area, not to be seen.
    Image& image = MakeImage(parent, std::move(name), size, Color::Clear());
    image.SetRaycastTarget(true);
    return image;
}

Text& UiFactory::MakeText(GameObject& parent, std::string name, std::string text, int fontSize, Vector2 size,
                          Color color, TextAnchor alignment, Vector2 anchoredPosition) {
    GameObject& object = MakeObject(parent, std::move(name), size, anchoredPosition);
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Labels let pointer events through, so the text on a button does not take the click from the
    // button's own graphic.
    label.SetRaycastTarget(false);
    return label;
}

void UiFactory::Stretch(RectTransform& rect) {
    // With the anchors in the parent's opposite corners, the size delta is added to the parent's
    // size. A delta of 0 therefore gives 300 by 200 in a parent of 300 by 200, and the rect
    // follows when the parent is resized.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}


}  // namespace engine
