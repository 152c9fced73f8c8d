#pragma once
// BoxTreeButton: the tree-box button of move-trees mode. It swells while a dragged tree hovers it
// (a release then boxes the tree) and opens the box panel when tapped. One component; static
// `instance`. The menu scales it in when the mode begins and away when it ends.
//
// Rules:
// - Show: logs "Show", Showing() becomes true, scale 1.2 in 0.2 s. Hide: logs "Hide", Showing()
//   false, scale 1 in 0.2 s. Each kills the other's running scale first.
// - OnBoxTreeButtonClick: opens the box panel (BoxTreeUIManager::Open), unless the bird is being
//   tapped (ClickGate::IsBirdClicking).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class BoxTreeButton : public engine::Component {
public:
    static inline engine::Ref<BoxTreeButton> instance;
    static constexpr float kShownScale = 1.2f;
    static constexpr float kScaleSeconds = 0.2f;

    bool showing = false;

    bool Showing() const { return showing; }
    void Show();
    void Hide();
    void OnBoxTreeButtonClick();

    void Awake() override;

private:
    void ScaleTo(float scale);

    engine::TweenHandle scaling_;
};
