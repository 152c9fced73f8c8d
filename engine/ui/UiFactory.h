#pragma once
// UiFactory: short ways to build interface objects in scenes, templates and tests.
//
//   GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
//   Image& panel = UiFactory::MakeImage(canvas, "Panel", {600, 400}, Color::Bytes(40, 40, 60));
//   UiFactory::Stretch(*panel.rectTransform());           // fill the parent instead
//   Text& title = UiFactory::MakeText(panel.gameObject(), "Title", "Hello", 48, {500, 80});
//
// Every object is made with a RectTransform, centred in its parent (anchors and pivot 0.5) unless
// said otherwise. Texts made here are not raycast targets (labels do not block taps).

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class World;
struct Sprite;

class UiFactory {
public:
    // A root object with a RectTransform and a Canvas (a screen canvas unless `parent` is under one).
    static GameObject& MakeCanvas(World& world, std::string name, std::string sortingLayer = "Default", int order = 0,
                                  GameObject* parent = nullptr);
    // A nested canvas that draws at its own (layer, order).
    static GameObject& MakeSortingCanvas(GameObject& parent, std::string name, std::string sortingLayer, int order);
    static GameObject& MakeObject(GameObject& parent, std::string name, Vector2 size = {100.0f, 100.0f},
                                  Vector2 anchoredPosition = {});
    static Image& MakeImage(GameObject& parent, std::string name, Vector2 size, Color color = Color::White(),
                            const Sprite* sprite = nullptr, Vector2 anchoredPosition = {});
    // An invisible image (alpha 0) that catches taps over its rect.
    static Image& MakeRaycastReceiver(GameObject& parent, std::string name, Vector2 size);
    static Text& MakeText(GameObject& parent, std::string name, std::string text, int fontSize, Vector2 size,
                          Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter,
                          Vector2 anchoredPosition = {});
    // Anchors at the parent's corners with no inset: the rect fills its parent.
    static void Stretch(RectTransform& rect);
};

}  // namespace engine
