#pragma once
// UiTweens: tween shortcuts for interface elements — anchored position, size, image fill, graphic
// colour and alpha, scroll position. Each is a Tweens::To on the element, so every rule of Tweens.h
// holds (the element is the target: the tween dies with it).
//
//   UiTweens::Fade(panelImage, 0.0f, 0.2f).OnComplete([=] { ... });
//   UiTweens::ScrollTo(scrollRect, 1.0f, 0.5f).SetEase(Ease::OutCubic);

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class Image;
class ScrollRect;

class UiTweens {
public:
    static TweenHandle MoveAnchored(RectTransform& rect, Vector2 to, float seconds);
    static TweenHandle SizeDelta(RectTransform& rect, Vector2 to, float seconds);
    // One axis of the size delta; the other axis is left to whatever else drives it.
    static TweenHandle SizeDelta(RectTransform& rect, Axis axis, float to, float seconds);
    static TweenHandle Fill(Image& image, float to, float seconds);
    // The colour's alpha only; red, green and blue are left as they are each frame.
    static TweenHandle Fade(Graphic& graphic, float alpha, float seconds);
    static TweenHandle ColorTo(Graphic& graphic, Color to, float seconds);
    // The vertical normalised position (0 bottom, 1 top).
    static TweenHandle ScrollTo(ScrollRect& scroll, float verticalNormalized, float seconds);
};

}  // namespace engine
