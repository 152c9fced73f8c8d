#pragma once
// OxigenView: the floating "+amount" over a tree after a production or a tap (pools "Oxigen" and
// "OxigenTutorial"). The text sits on the view's own object.
//
// Init(amount, isBug, istutorial): the text turns opaque in the bug colour or the normal one and
// reads "+" and ToCurrency(amount); it pops from scale 0 to 1 in 0.5 s and shrinks back to 0 in 0.4 s
// after a 0.4 s pause, while it rises 170 units in 1.3 s; when the rise ends its tweens are killed
// and it returns to its pool.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

class OxigenView : public engine::Component {
public:
    static constexpr float kRise = 170.0f;
    static constexpr float kLifetime = 1.3f;

    engine::Ref<engine::Text> oxigenText;
    engine::Color bugColor = engine::Color::Bytes(255, 120, 110);
    engine::Color nobugColor = engine::Color::White();

    void Init(double oxigen, bool isBug, bool istutorial);

private:
    void Shrink();
    void Finish();

    // Its own tweens, killed by handle (a pooled copy is used again and again).
    engine::TweenHandle popTween;
    engine::TweenHandle riseTween;
    bool tutorialPool = false;
};
