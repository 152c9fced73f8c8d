#pragma once
// GuidedStep: the base of the first-run tutorial's concrete steps, holding the techniques they all
// share. A step's object is a full-screen dimming image under the tutorial group; its children are
// the speech box (descriptionContainer, with the part kept on screen in tittleText) and the hand.
//
// Techniques:
// - FadeIn: the dimming fades in (TutorialStep::AnimationShow).
// - Highlight(target): the target is drawn above the dimming and keeps receiving taps: it gets a
//   canvas with override sorting on layer "Tutorial", order 1. A target that already had a canvas
//   keeps it and gets its old sorting back when the highlight goes; only what the step added is
//   removed. Highlighting the same target twice changes nothing.
// - Hook(button): Completed() joins the button's click listeners (after the scene's own ones, so the
//   real action happens first); Unhook removes it. A step hooks one button at a time.
// - PlaceDescription(container, target, offset): the container keeps its x and goes to the target's
//   height in the step's space plus offset. PlaceAt also moves x onto the target.
// - ClampTitle(title, space): minX / maxX are the screen's left and right edges in `space`; the
//   title's x is pushed so its whole width is on screen: below minX + w/2 it goes there, else above
//   maxX - w/2 it goes there (a title wider than the screen is kept at the left edge).
// - PointAt(target): the hand's fingertip rests on the target and taps towards it, over and over;
//   it comes from below, or from above when the target sits in the lower third of the screen.
// - MoveOn(next, why): for a step whose target is missing: logs why, and on the next frame (when
//   this step is still the current one) hides it and activates `next`, the step that brings the
//   target back (this one is not done: its DeActivate and the flags it clears do not run); with
//   `next` None it completes the step.
//   A step never leaves the screen dimmed with nothing to tap.
//
// Everything a step added (highlights, the hook, the hand's pulse) is undone by ClearTechniques,
// which every DeActivate calls, and at the latest when the step is destroyed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "shell/TutorialStep.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine
class TutorialManager;
class TabButtonClick;

class GuidedStep : public TutorialStep {
public:
    static constexpr const char* kTutorialLayer = "Tutorial";
    static constexpr int kLiftedOrder = 1;
    static constexpr float kNextStepDelay = 0.5f;

    engine::Ref<engine::RectTransform> descriptionContainer;
    engine::Ref<engine::RectTransform> tittleText;
    engine::Ref<engine::RectTransform> hand;
    float descriptionContainerOffset = 100.0f;
    float minX = 0.0f;
    float maxX = 0.0f;

    // What the step's tap does (a hooked button, or the step's own continue tap in the scene).
    virtual void Completed() {}

    void OnDestroy() override;

    // The sequencer of the scene, or none.
    static TutorialManager* Manager();
    bool IsHighlighted(const engine::GameObject& target) const;
    engine::GameObject* HookedButton() const;

protected:
    void FadeIn() { AnimationShow(); }
    void Highlight(engine::GameObject& target);
    void RemoveHighlight(const engine::GameObject* target);
    void RemoveHighlights();
    void Hook(engine::Button& button);
    void Unhook();
    void PlaceDescription(engine::Transform& container, const engine::Transform& target, float offset);
    void PlaceAt(engine::Transform& container, const engine::Transform& target, engine::Vector2 offset);
    void ClampTitle(engine::RectTransform& title, const engine::Transform& space);
    void PointAt(const engine::Transform& target);
    // The same at a world point: the hand comes from above when `fromAbove`.
    void PointAtPoint(engine::Vector3 fingertip, bool fromAbove);
    // Puts the title's centre over the target's x (the title clamp then keeps it on screen).
    static void AlignTitleOver(engine::RectTransform& title, const engine::Transform& target);
    void HideHand();
    void MoveOn(TutorialType next, const char* why);
    void ClearTechniques();

    // The usual show of a step that points at a tab button: the button's flag is set (so the one
    // thing asked can be done whatever was stored), then highlight, hook, description above it,
    // title clamp and the hand. False (and MoveOn(fallback)) when the bar has no such button.
    bool ShowOnTabButton(TabButtonClick* button, TutorialType fallback);
    // The same button's highlight and hook removed.
    void HideFromTabButton();

    // How far the first tree of the tree tab has come (the planting steps' targets depend on it).
    enum class FirstTree { NotPlanted, Planting, Grown };
    static FirstTree FirstTreeProgress();

    // The tree tab's first row, or none.
    static class TreeViewItem* FirstRow();
    // Tops the wallet up to what the first tree's remaining upgrades cost when it holds less (the
    // tutorial's coin gift lost to a restart), so the upgrade steps can always be done.
    static void EnsureUpgradeCoins(const TreeViewItem& row);
    // Lifts the first grown board tree and marks its view as the tutorial's tree (once); a tree the
    // open tab panel covers is marked but stays under the panel.
    void LiftFirstBoardTree();
    // Undoes LiftFirstBoardTree.
    void DropBoardTree();
    engine::GameObject* LiftedBoardTree() const { return boardTree_.Get(); }

    // The target's height in the step's space (its rect's centre).
    float HeightInStep(const engine::Transform& target) const;

private:
    struct Lift {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::Canvas> canvas;
        bool added = false;
        bool overrideSorting = false;
        std::string layer;
        int order = 0;
    };
    std::vector<Lift> lifts_;
    engine::Ref<engine::GameObject> boardTree_;
    engine::Ref<class PlantTreeView> boardTreeView_;
    engine::Ref<engine::Button> hooked_;
    engine::ListenerId hookId_{};
};

// The centre of a target's rect in world space (its position when it is not a rect).
engine::Vector3 CentreOf(const engine::Transform& target);
// The target's rect height in world units (0 when it is not a rect).
float WorldHeightOf(const engine::Transform& target);
