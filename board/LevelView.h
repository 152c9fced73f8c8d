#pragma once
// LevelView: the HUD's level bar. It refreshes when it starts and then every second of game time for
// as long as it lives.
//
// Refresh: the text reads "Level <n>". A full bar hides the bar (its container) and the text and shows
// the level-up button; the first refresh of a full bar loops the button's level-up animation and plays
// the progress-completed sound, later refreshes of the same full bar repeat neither. Otherwise the
// button hides, the bar and the text show, and the fill goes to clamp(PercentOxigen, 0, 1): at once at
// 0 or less, else over 0.2 s.
// The button (OnLevelUpButtonClick) does nothing while the tutorial is unfinished; on a full bar it
// raises the level and refreshes at once.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelView : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.2f;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> levelUpButton;
    engine::Ref<engine::GameObject> progressParent;
    engine::Ref<engine::Image> progress;
    std::string levelUpAnimation = "level up";
    engine::Ref<engine::SkeletonAnimation> leveUpSkeletonAnimation;
    bool showLevelUpFirstTime = false;

    void Refresh();
    void OnLevelUpButtonClick();

    void Start() override;

private:
    static engine::Routine IERefresh(engine::Ref<LevelView> self);
};
