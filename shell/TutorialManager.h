#pragma once
// TutorialManager: the tutorial sequencer of the game scene. It owns the list of steps and the
// persisted tutorial state (current step, whether a step is showing, whether the tutorial is done)
// and the flags that reveal the HUD's buttons one by one. Game code asks it whether a step is on
// screen or may start (CanActivate) and reports the player's tutorial actions to it; the steps
// chain themselves through Activate and CompletedCurrentStep.
//
// Rules:
// - Every property setter writes its field and its key at once; none flushes (the save-all does).
//   Getters read the field, loaded when the manager is created. The two waiting flags are static
//   and read and write the store directly.
// - Activate(t): current type = t, the first step of type t is switched on and shown, showing = 1.
//   Deactivate(t): that step is switched off, then its DeActivate runs; showing = 0, current =
//   None. CompletedCurrentStep() deactivates the current type. Hide(t) hides and switches off the
//   step and leaves the state alone. A type without a step in `tutorialSteps` makes any of these a
//   logged no-op.
// - CanActivate(t, ignoreCurrent, ignoreDone): false when the tutorial is done (unless ignoreDone);
//   without ignoreCurrent, whether t is the current type and a step is showing; with it, the
//   step's own CanShow.
// - When the game scene starts (one frame after this manager starts, so the lists, panels and board
//   the steps point at have started and built their rows): with the tutorial done and the bug step unable to show, the whole
//   tutorial group is switched off. Otherwise a step left showing is shown again when its
//   activateWhenInit allows; with no step showing and the special-plant waiting flag set, the
//   special-plant menu step starts.
// - A stored current type outside the enumeration reads as None.
// - Whoever changes a button flag raises "On_Button_Show" itself.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/TutorialStep.h"
#include "shell/TutorialType.h"

class TutorialManager : public engine::Component {
public:
    static constexpr const char* Current_Tutorial_Key = "Current_Tutorial_Key";
    static constexpr const char* Tutorial_Show_Key = "Tutorial_Show_Key";
    static constexpr const char* Tree_Button_Show_Key = "Tree_Button_Show_Key";
    static constexpr const char* PowerUp_Button_Show_Key = "PowerUp_Button_Show_Key";
    static constexpr const char* Spin_Button_Show_Key = "Spin_Button_Show_Key";
    static constexpr const char* SpecialTree_Button_Show_Key = "SpecialTree_Button_Show_Key";
    static constexpr const char* Top_Banner_Button_Show_Key = "Top_Banner_Button_Show_Key";
    static constexpr const char* Video_Button_Show_Key = "Video_Button_Show_Key";
    static constexpr const char* Watting_To_Show_Tap_To_Get_More_Token_Key = "Watting_To_Show_Tap_To_Get_More_Token_Key";
    static constexpr const char* Watting_To_Show_Tap_To_Open_Special_Plant_Key =
        "Watting_To_Show_Tap_To_Open_Special_Plant_Key";

    static engine::Ref<TutorialManager> instance;

    engine::Ref<engine::GameObject> tutorialGroup;
    std::vector<engine::Ref<TutorialStep>> tutorialSteps;
    bool tutorialDone = false;
    TutorialType currentTutorialType = TutorialType::None;
    bool tutorialShow = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Activate(TutorialType type);
    void Deactivate(TutorialType type);
    void CompletedCurrentStep();
    void Hide(TutorialType type);
    bool CanActivate(TutorialType type, bool ignoreCurrentTutorial, bool ignoreTutorialDone);
    TutorialStep* CurrentTutorialStep() const;
    // Whether step t is the one on screen, finished tutorial or not (the bug step shows after it).
    bool IsShowing(TutorialType type) const { return tutorialShow && currentTutorialType == type; }
    void SetTutorialStepDataShow(TutorialType type);

    // --- persisted state ----------------------------------------------------------------------
    bool TutorialDone() const { return tutorialDone; }  // "Tutorial_Done_Key", default false
    void SetTutorialDone(bool value);
    TutorialType CurrentTutorialType() const { return currentTutorialType; }  // default 0
    void SetCurrentTutorialType(TutorialType value);
    bool TutorialShow() const { return tutorialShow; }  // stored 1/0, default 1
    void SetTutorialShow(bool value);

    bool TreeButtonShow() const { return treeButtonShow_; }  // default true
    void SetTreeButtonShow(bool value);
    bool PowerUpButtonShow() const { return powerUpButtonShow_; }  // default false, as the rest
    void SetPowerUpButtonShow(bool value);
    bool SpinButtonShow() const { return spinButtonShow_; }
    void SetSpinButtonShow(bool value);
    bool SpecialButtonShow() const { return specialButtonShow_; }
    void SetSpecialButtonShow(bool value);
    bool TopBannerButtonShow() const { return topBannerButtonShow_; }
    void SetTopBannerButtonShow(bool value);
    bool VideoButtonShow() const { return videoButtonShow_; }
    void SetVideoButtonShow(bool value);
    // The tabs and the top buttons a finished first run leaves on (the video button is not one).
    void ShowEveryHudButton();

    static bool WaittingToShowTapToGetMoreTokens();
    static void SetWaittingToShowTapToGetMoreTokens(bool value);
    static bool WaittingToShowTapToOpenSpecialPlant();
    static void SetWaittingToShowTapToOpenSpecialPlant(bool value);

private:
    engine::Routine IERestoreAfterFirstFrame();
    void Restore();
    // The first live step of the type, or none.
    TutorialStep* FirstStepOf(TutorialType type) const;
    // The same, logging when the list has no such step.
    TutorialStep* FindStep(TutorialType type) const;
    void SetFlag(bool& field, const char* key, bool value);

    bool treeButtonShow_ = true;
    bool powerUpButtonShow_ = false;
    bool spinButtonShow_ = false;
    bool specialButtonShow_ = false;
    bool topBannerButtonShow_ = false;
    bool videoButtonShow_ = false;
};
