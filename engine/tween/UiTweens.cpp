/*
 * Makes each interface shortcut a Tweens::To over one property of a rect, image, graphic or scroll
 * rect. The closures hold the element only by reference, so the element must also be the target,
 * which ends the tween when it is destroyed. Setters that drive one part of a value read the whole
 * value again at each write and replace only their part.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

TweenHandle UiTweens::MoveAnchored(RectTransform& rect, Vector2 to, float seconds) {
    return Tweens::To<Vector2>(
        rect, [&rect] { return rect.anchoredPosition(); }, [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, to,
        seconds);
}

TweenHandle UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float seconds) {
    return Tweens::To<Vector2>(
        rect, [&rect] { return rect.sizeDelta(); }, [&rect](Vector2 size) { rect.SetSizeDelta(size); }, to, seconds);
}

TweenHandle UiTweens::SizeDelta(RectTransform& rect, Axis axis, float to, float seconds) {
    const bool horizontal = axis == Axis::Horizontal;
    return Tweens::To<float>(
        rect, [&rect, horizontal] { return horizontal ? rect.sizeDelta().x : rect.sizeDelta().y; },
        [&rect, horizontal](float length) {
            // Read afresh at each write so that changes to the other axis survive: with a size of
            // (200, 50), a vertical length of 80 writes (200, 80).
            Vector2 size = rect.sizeDelta();
            (horizontal ? size.x : size.y) = length;
            rect.SetSizeDelta(size);
        },
        to, seconds);
}

TweenHandle UiTweens::Fill(Image& image, float to, float seconds) {
    return Tweens::To<float>(
        image, [&image] { return image.fillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
        seconds);
}

TweenHandle UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Tweens::To<float>(
        graphic, [&graphic] { return graphic.color().a; },
        [&graphic](float a) { graphic.SetColor(graphic.color().WithAlpha(a)); }, alpha, seconds);
}

// Alpha is part of the tweened value, so a Fade on the same graphic competes with this tween, and
// whichever writes later in the frame decides the alpha.
TweenHandle UiTweens::ColorTo(Graphic& graphic, Color to, float seconds) {
    return Tweens::To<Color>(
        graphic, [&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.SetColor(c); }, to, seconds);
}

TweenHandle UiTweens::ScrollTo(ScrollRect& scroll, float verticalNormalized, float seconds) {
    return Tweens::To<float>(
        scroll, [&scroll] { return scroll.verticalNormalizedPosition(); },
        [&scroll](float value) { scroll.SetVerticalNormalizedPosition(value); }, verticalNormalized, seconds);
}

}  // namespace engine
