#pragma once
// TreeGrownPopup: the popup a planted tree's view opens ("Popups/TreeGrownPopup") when the tree
// reaches a growth step. It pays its amount on collect, or three times the amount after a rewarded
// video (BonusPopup holds the shared rules; x2Button and x2Reward are its video button and flag).
//
// Its own part: opening logs "Grown Tree Earning = " and the amount and clears
// GameSetting::WaittingToShowGrowPopup (the tree view's "grown popup pending" mark); taking the
// reward clears it again. The video names "WATCH_VIDEO_GROWN". A request for it that opens nothing
// clears the mark too (kIsTreeGrownPopup).

#include <string>

#include "board/BonusPopup.h"

class TreeGrownPopup : public BonusPopup {
public:
    static constexpr const char* Path = "Popups/TreeGrownPopup";
    static constexpr bool kIsTreeGrownPopup = true;

    engine::Ref<engine::GameObject>& x2Button = videoButton;
    bool& x2Reward = videoReward;
    engine::TweenHandle& x2ButtonAnim = videoButtonAnim;

protected:
    void OnOpened() override;
    void OnRewardTaken() override;
    std::string VideoEventName() const override;
};
