#pragma once
// BugTutorialStep: the first bug on the board and how to tap it away. The tree views start it (the
// HUD buttons hidden, the board scrolled to the tree, the tree recorded with the board) once it is
// armed. Activate lifts the bugged tree with a note above it and the hand on it, and hides the
// banner. When the player's taps remove the bug the tree view calls NextStep: the tree goes back
// under the dimming, the "well done" note shows and every HUD button comes back; the step's continue
// tap then completes it and shows the banner.
//
// Step flag "Bug_Show_Key" (read default false): CanShow returns it; SetDataShow sets it (when the x10
// step ends); Completed and DeActivate clear it, so the step shows once.
//
// No soft lock: a step whose tree is gone or has lost its bug (tapped away, or killed by Anti Bug,
// before the step showed) gives the HUD buttons back and ends at once; a continue tap before the bug
// is gone does nothing. DeActivate (also the pause's completion) lets the board scroll again and
// shows the banner when the main tutorial is done.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class PlantTreeView;

class BugTutorialStep : public GuidedStep {
public:
    static constexpr const char* kKeyShow = "Bug_Show_Key";

    engine::Ref<engine::RectTransform> spawnBugContainerTrans;
    engine::Ref<engine::RectTransform> removeBugContainerTrans;
    engine::Ref<engine::RectTransform> spawnBugTittleTopTrans;
    engine::Ref<engine::RectTransform> removeBugTittleTopTrans;
    float spawnBugTittleTopOffset = 260.0f;
    float removeBugTittleTopOffset = 260.0f;
    engine::Ref<engine::GameObject> plantTreeWithBugObj;

    BugTutorialStep() { type = TutorialType::BugTutorial; }

    void Activate() override;
    void DeActivate() override;
    bool CanShow() override;
    void SetDataShow() override;
    void NextStep() override;
    void Completed() override;

    bool BugRemoved() const { return bugRemoved_; }

private:
    static void GiveHudBack();
    void PlaceTitle(engine::RectTransform* container, engine::RectTransform* title, float offset);
    void Unmark();

    engine::Ref<PlantTreeView> markedView_;
    bool bugRemoved_ = false;
};
