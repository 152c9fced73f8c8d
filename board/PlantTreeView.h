#pragma once
// PlantTreeView: the tree standing in one board slot, and what makes it earn. One per slot view; it
// draws the slot's model (BoardItemSlot and its PlantTree) and never computes what the model knows.
//
// States of the bound slot: empty (nothing shown, taps ignored), planting (the countdown panel and the
// planting effect), grown (the species' avatar for the tree's level, production, taps).
//
// Rules:
// - The amount is PlantTree::GetOxigen times GameSetting::boosterProduction. Crediting it means
//   GameController::AddCoin, then LevelManager::AddOxigen, always the same amount.
// - Production: a routine on this view draws a phase r in [0, 1] when it starts, produces first after
//   1 - r seconds and then exactly once every second. A production credits the amount, unless the tree is
//   auto-tapped (it credits nothing and its floating text reads +0); unless the row is culled
//   (hideByOptimize) it shows a floating amount ("Oxigen") and a bubble ("Bubble").
// - A tap on a grown tree (not in move-trees mode) plays "tap mix" once on track 1, credits the
//   amount (also while auto-tapped), shows a floating amount, the tap mark ("FxTap") under the finger,
//   counts towards the tap tutorial and plays the tap sound unless a live bug took the tap. Taps on an
//   empty or planting slot do nothing at all.
// - Auto-tap (Miracle Rain, driven by BoardView every 0.1 s): oxygen only (the board credits the
//   coins of all trees at once) and a floating amount. Leaving the auto-tap list, and every binding,
//   clears isAutoTap.
// - Upgrades ("On_Upgrade_Tree" for this tree's species and generation) change the avatar when the
//   look changes and play the evolve and upgrade effects; a tree that just finished planting joins the
//   board's auto-tap list. The tree-grown popup is due from level 10 on (see CheckShowGrownPopup).
//   The first upgrade after the tree tab slid open (Tab::OpenTabTreeFirstTime) plays its evolve and
//   upgrade effects kTabSettleSeconds later, and a plain upgrade then moves the upgrade tutorial step
//   on (once per opening: every upgrade clears the flag). An upgrade scrolls the board to this row
//   unless the tab bar is hidden.
// - Planting end runs once (a second completion, or one after a video skip, finds the copy no longer
//   waiting for its generation): the species grows (Tree::Plant), "On_Stop_Plant_Waitting" (species key)
//   and "On_Stop_Plant_Tree_Particle" (this view) are raised, production restarts, the planting is
//   named to analytics and the completion sound plays.
// - Effects come from the named pools ("…Tutorial" while bugTutorialShowByThis) and return to them.
// - Hand-offs: bugs go through Seam<TreeBugHooks>, move-trees mode, the long press and the box
//   through Seam<TreeMoverHooks>, the tree-grown popup through Seam<TreeGrownOpener>.
// - Events heard from Start until destroyed: "On_Upgrade_Tree", "On_Watch_Video_Completed_From_TreeView".

#include <memory>
#include <string>

#include "board/BoardItemSlot.h"
#include "board/PlantTreeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/EventHandlers.h"

class PlantWaitting;
class BoardItemView;

class PlantTreeView : public engine::Component,
                      public engine::IDragHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float kTabSettleSeconds = 0.5f;

    enum class PlantTreeAnimState { Idle = 0, Buffed = 1 };
    static constexpr float kDropSeconds = 0.5f;

    engine::Ref<PlantWaitting> plantWaitting;
    engine::Ref<engine::GameObject> avatarObject;
    engine::Ref<engine::Transform> particleUpgradePos;
    engine::Ref<engine::Transform> particleEvolvePos;
    engine::Ref<engine::Transform> particlePlantTreePos;
    engine::Ref<engine::Transform> bugDiedPos;
    engine::Ref<engine::ParticleSystem> particleSpecialTree;
    std::string buffedAnim = "buffed";
    std::string idleAnim = "idle";
    std::string tapMixAnim = "tap mix";
    bool looked = true;
    std::shared_ptr<BoardItemSlot> slot;
    engine::RoutineHandle coUpdateRuntime;
    engine::Ref<engine::SkeletonAnimation> avatar;
    bool bugTutorialShowByThis = false;
    bool hideByOptimize = false;
    bool isAutoTap = false;
    int totalTapForBug = 0;
    int totalTapForTutorial = 0;
    bool moving = false;
    bool animating = false;
    float initDragY = 0.0f;
    float offsetToHideLongPress = 0.5f;
    engine::Ref<engine::Transform> originParent;
    PlantTreeAnimState currentAnimLoopState = PlantTreeAnimState::Idle;
    // The row view this tree stands in (set by the row when it binds).
    engine::Ref<BoardItemView> rowView;

    // --- binding and state ------------------------------------------------------------------------
    void SetData(std::shared_ptr<BoardItemSlot> boundSlot);
    engine::GameObject* AvatarObj() const { return avatarObject.Get(); }
    PlantTree* PlantedTree() const { return slot ? slot->GetPlantTree().get() : nullptr; }
    bool HoldsSpecies() const { return slot && !slot->Looked(); }
    bool IsPlanting() const;
    bool IsGrown() const { return HoldsSpecies() && !IsPlanting(); }
    // The amount one production or tap yields now.
    double Amount() const;

    // --- production, taps, auto-tap ---------------------------------------------------------------
    void AddOxigen();
    void AddOxigenAutoUpdate(float posY);
    void AutoTap();
    void AddOxigenAutoTap();
    void StopAutoTap();
    void SpawnTapFx(engine::Vector3 worldPoint);
    void RunAnimBuffed();
    void StopAnimBuffed();

    // --- upgrades, planting -----------------------------------------------------------------------
    void OnUpgradeTree(const PlantTreeData& data);
    void OnWatchVideoCompletedFromTreeView(const std::string& key);
    void OnPlantProgressCompleted();
    void ScrollToParentItem();
    void CheckShowGrownPopup();
    void SpawnEvolveParticle();
    void ActivateSpecialTreeParticle();
    void DeActivateSpecialTreeParticle();
    void PushPlantTreeToBox();
    void ActivateAntiBug();
    void DeActivateAntiBug();
    void SpawnBug();
    void InitBugTimer();
    // The pause during a drag: the tree drops back where it was.
    void ApplyDataWhenPause();
    // A dragged tree (or one moved aside) lands: the move sound, then ApplyData.
    void ApplyNewData(engine::Transform& newParent, bool backToInitPos);
    // Back to the start changes no model; otherwise this view becomes the tree view of the slot view
    // at newParent (in the same place among that slot's children) and the board's slot there is replaced by a new slot holding this view's tree.
    // Either way the view slides to the slot's centre in 0.5 s and is `animating` until it arrives.
    void ApplyData(engine::Transform& newParent, bool backToInitPos);
    // The analytics name of a planting.
    static std::string PlantEventName(const ::Tree& species, int generation);

    // --- pointer input ----------------------------------------------------------------------------
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine IEUpdate(engine::Ref<PlantTreeView> self);
    void RestartProduction();
    void StopProduction();
    void ShowAvatar(const std::string& rigName);
    void RemoveAvatar();
    void PlayLevelUpAnimation();
    void SpawnOxigen(float posY, double amount);
    void SpawnBubble();
    void SpawnUpgradeEffect(bool x10);
    void DelayedUpgradeEffect(bool x10);
    void SpawnPlantEffect();
    void PassToScroll(engine::PointerEventData& data, int kind);
    engine::Vector3 WorldPointOf(const engine::PointerEventData& data) const;
    void LeaveAutoTapList();
    void TakeSlotOf(engine::Transform& newParent);

    std::string avatarRigName;  // the look the avatar was made for
};
