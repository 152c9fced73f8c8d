#pragma once
// BoardItemView: one board row on screen: its ground (two tones alternating by row index), its four
// slot views, and over a locked row the lock panel with its text and its unlock buttons (coins, or a
// count of rewarded videos that lifts the level gate).
//
// Lock look (UpdateUI), from the model (BoardItem) and the player's level:
//   open row                        no lock, no text, no buttons
//   the model lets it unlock now    price button; "Unlock\nwith\n<price>"
//   otherwise                       no price button; the video button when the row holds the video
//                                   offer (count/required and its fill); "Unlock\nwith\n<price>" when
//                                   the level is reached or the gate was lifted by videos, else
//                                   "Unlock\nat\nlevel <gate>"
// The text is written only when it changes.
// - CheckShowUnlockAnim: the row glows (unlockable look) when BoardView::CanUnlock holds for it (the
//   model allows it and the row below is open).
// - OnUnlockedButtonClick (once per row view, only when it can unlock and move-trees mode is off):
//   the lock opens; when its animation ends the row is bought, provided it can still be afforded
//   (coins spent meanwhile restore the lock instead of buying below the price).
// - Unlock videos go through OnWatchVideoUnlockButtonClick; a rewarded video only sets a flag that the
//   next frame consumes: the count rises, and at the required count the gate is lifted and the offer
//   moves on.
// - Events heard from Start until destroyed: "On_Level_Changed", "On_Coin_Changed".

#include <memory>
#include <string>
#include <vector>

#include "board/BoardItem.h"
#include "engine/anim/AnimatorFlags.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine
class BoardItemSlotView;
class PlantTreeView;
class UIOptimizeHolder;

class BoardItemView : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Image> lockPanelImage;
    engine::Ref<engine::SkeletonAnimation> lockObjectAnim;
    engine::Ref<engine::AnimatorFlags> lockObjectAnimator;
    engine::Ref<engine::GameObject> lockGradientLightObj;
    engine::Ref<engine::Button> unlockedButton;
    engine::Ref<engine::Text> requireLevelText;
    engine::Ref<engine::Transform> topTutorialPos;
    engine::Ref<engine::Transform> bottomTutorialPos;
    engine::Ref<engine::RectTransform> birdChildFlyTargetPos;
    BoardItem* boardItem = nullptr;  // owned by BoardManager for the whole run
    std::string idleLockAnim = "idle";
    std::string activeLockAnim = "open";
    const engine::Sprite* ground2Sprite = nullptr;
    const engine::Sprite* ground3Sprite = nullptr;
    engine::Color ground2Color = engine::Color::White();
    engine::Color ground3Color = engine::Color::White();
    engine::Ref<engine::Image> groundImage;
    const engine::Sprite* canUnlockSprite = nullptr;
    const engine::Sprite* canNotUnlockSprite = nullptr;
    engine::Color canUnlockedColor = engine::Color::White();
    engine::Color canNotUnlockedColor = engine::Color::White();
    engine::Ref<UIOptimizeHolder> uiOptimizeHolder;
    engine::Ref<engine::Text> unlockWithVideoText;
    engine::Ref<engine::Image> unlockWithVideoProgressImage;
    engine::Ref<engine::GameObject> unlockVideoButton;
    std::vector<engine::Ref<BoardItemSlotView>> itemSlotsView;
    std::string currentCostText;
    bool lockedObjectAnimRunning = false;
    bool isVideoUnlockBoardCompleted = false;
    bool _isClick = true;

    void Init(BoardItem* item);
    void UpdateUI();
    void CheckShowUnlockAnim();
    void OnUnlockedButtonClick();
    // The video-unlock button: asks the ad manager for a rewarded video (nothing happens without one,
    // or while another row's video runs: GameSetting::IsAllowClickButton).
    void OnWatchVideoUnlockButtonClick();
    void OnWatchVideoUnlockCompleted();
    void ActiveWatchVideoToUnlockBoard();
    bool IsFullSlot() const;
    void HighLight();
    void Normal();
    void HighLightPlace();
    void NormalPlace();
    void ApplyNewOptimizeUIGroupItem();
    bool RemoveOptimizeUIGroupItem(const PlantTreeView& view);

    BoardItem* GetBoardItem() const { return boardItem; }
    bool UnLocked() const { return boardItem != nullptr && boardItem->UnLocked(); }
    // The lock text for the row in its current state.
    const std::string& LockText() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelChanged(const int& level);
    void OnCoinChanged(const double& coins);
    void FinishUnlock();
    void PlayUnlockVideo();
    void OnUnlockVideoWatched(bool rewarded);
    void AllowClicks();
    void ShowLockLook(bool unlockable);

    // The two lock texts of this row, made once when it is bound (its price and gate never change).
    std::string priceText_;
    std::string gateText_;
};
