/*
 * Mirrors the persisted tutorial state in fields and drives the steps from it. Awake loads the
 * fields, Start waits one frame, and Restore then decides what to show again. From there Activate
 * and Deactivate move the state through setters that write the field and its key together, while
 * Hide touches the step alone. Steps are looked up by type on each call, so no step pointer is
 * kept between calls.
 */
#include "shell/TutorialManager.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"

engine::Ref<TutorialManager> TutorialManager::instance;

namespace {

const engine::StaticState::Registration resetTutorialManager([] { TutorialManager::instance.Reset(); });

// Works without a manager, since it needs just a current World; with no World the flag reads as
// false and nothing is logged.
bool StaticFlag(const char* key) {
    return engine::World::HasCurrent() && GameSetting::ReadBool(engine::World::Current().preferences(), key, false);
}

// Unlike the read, a write without a World is logged, because the value is dropped.
void SetStaticFlag(const char* key, bool value) {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error(std::string("TutorialManager: ") + key + " set without a running World");
        return;
    }
    GameSetting::WriteBool(engine::World::Current().preferences(), key, value);
}

}  // namespace

void TutorialManager::Awake() {
    instance = *this;
    const engine::Preferences& preferences = world().preferences();
    tutorialDone = GameSetting::ReadBool(preferences, GameSetting::Tutorial_Done_Key, false);
    // An empty store gives 0, TapToContinue, and the showing flag below defaults to true, so a
    // first run has that step waiting for Restore.
    const int storedType = preferences.GetInt(Current_Tutorial_Key, 0);
    currentTutorialType = TutorialTypeFromStored(storedType);
    // None is itself a legal stored value, 18, so it must not be reported: 18 passes quietly,
    // while 25 becomes None and is logged. The bad number stays in the store until the next
    // SetCurrentTutorialType.
    if (currentTutorialType == TutorialType::None && storedType != static_cast<int>(TutorialType::None)) {
        engine::Log::Error("TutorialManager: stored tutorial type " + std::to_string(storedType) + " is unknown; none is current");
    }
    tutorialShow = GameSetting::ReadBool(preferences, Tutorial_Show_Key, true);
    treeButtonShow_ = GameSetting::ReadBool(preferences, Tree_Button_Show_Key, true);
    powerUpButtonShow_ = GameSetting::ReadBool(preferences, PowerUp_Button_Show_Key, false);
    spinButtonShow_ = GameSetting::ReadBool(preferences, Spin_Button_Show_Key, false);
    specialButtonShow_ = GameSetting::ReadBool(preferences, SpecialTree_Button_Show_Key, false);
    topBannerButtonShow_ = GameSetting::ReadBool(preferences, Top_Banner_Button_Show_Key, false);
    videoButtonShow_ = GameSetting::ReadBool(preferences, Video_Button_Show_Key, false);
}

void TutorialManager::Start() { StartRoutine(IERestoreAfterFirstFrame()); }

engine::Routine TutorialManager::IERestoreAfterFirstFrame() {
    co_await engine::NextFrame();
    Restore();
}

void TutorialManager::Restore() {
    // When the tutorial is done but the bug step can show, the group stays on and control falls
    // through to the same restore path as an unfinished tutorial.
    if (tutorialDone) {
        TutorialStep* bugStep = FindStep(TutorialType::BugTutorial);
        if (bugStep == nullptr || !bugStep->CanShow()) {
            if (engine::GameObject* group = tutorialGroup.Get()) group->SetActive(false);
            return;
        }
    }
    if (tutorialShow) {
        // The quiet lookup is used here because a current type of None without a step is no error
        // at start.
        TutorialStep* current = CurrentTutorialStep();
        if (current != nullptr && current->activateWhenInit) Activate(currentTutorialType);
        // Returns even when the step was not shown again, so the special-plant flag is looked at
        // just when no step is marked as showing.
        return;
    }
    if (WaittingToShowTapToOpenSpecialPlant()) Activate(TutorialType::TapToOpenSpecialPlantMenu);
}

void TutorialManager::OnDestroy() {
    if (instance.Id() == Id()) instance.Reset();
}

TutorialStep* TutorialManager::FirstStepOf(TutorialType type) const {
    // Steps whose reference has died are skipped, and when two live steps share a type the earlier
    // one in the list wins.
    for (const engine::Ref<TutorialStep>& step : tutorialSteps) {
        if (TutorialStep* live = step.Get(); live != nullptr && live->type == type) return live;
    }
    return nullptr;
}

TutorialStep* TutorialManager::FindStep(TutorialType type) const {
    TutorialStep* step = FirstStepOf(type);
    if (step == nullptr) {
        engine::Log::Error("TutorialManager: no tutorial step of type " + std::string(TutorialTypeName(type)));
    }
    return step;
}

TutorialStep* TutorialManager::CurrentTutorialStep() const { return FirstStepOf(currentTutorialType); }

void TutorialManager::Activate(TutorialType type) {
    TutorialStep* step = FindStep(type);
    if (step == nullptr) return;
    // The type is stored before the step runs, so the step finds itself current. The showing flag
    // is written last: inside step->Activate() it still holds its earlier value, and anything the
    // step writes to it there is overwritten with true.
    SetCurrentTutorialType(type);
    step->gameObject().SetActive(true);
    step->Activate();
    SetTutorialShow(true);
}

void TutorialManager::Deactivate(TutorialType type) {
    TutorialStep* step = FindStep(type);
    if (step == nullptr) return;
    // The object is already off when DeActivate runs, so that method cannot count on an active
    // object. The state is cleared after it: a step activated from inside DeActivate would have
    // its type replaced by None and its showing flag by false. The next step in a chain therefore
    // has to be activated after this call returns.
    step->gameObject().SetActive(false);
    step->DeActivate();
    SetTutorialShow(false);
    SetCurrentTutorialType(TutorialType::None);
}

// The type is passed by value, so it still names the finished step while Deactivate resets the
// field. With None current and no step of that type listed, the call just logs an error.
void TutorialManager::CompletedCurrentStep() { Deactivate(currentTutorialType); }

void TutorialManager::Hide(TutorialType type) {
    TutorialStep* step = FindStep(type);
    if (step == nullptr) return;
    // Hide runs while the object is still on, the reverse of the order in Deactivate. IsShowing
    // still answers true for a current, showing step afterwards, because neither state field
    // changes.
    step->Hide();
    step->gameObject().SetActive(false);
}

bool TutorialManager::CanActivate(TutorialType type, bool ignoreCurrentTutorial, bool ignoreTutorialDone) {
    if (tutorialDone && !ignoreTutorialDone) return false;
    // This branch never asks the step's CanShow. With TapToUpgradeTree current and showing, it
    // answers true for that type and false for every other; with the showing flag off it is false
    // for all.
    if (!ignoreCurrentTutorial) return tutorialShow && type == currentTutorialType;
    TutorialStep* step = FindStep(type);
    return step != nullptr && step->CanShow();
}

void TutorialManager::SetTutorialStepDataShow(TutorialType type) {
    if (TutorialStep* step = FindStep(type)) step->SetDataShow();
}

// The field and key must belong together, as nothing here checks the pair: a mismatch would go
// unnoticed until the next Awake loaded the wrong value.
void TutorialManager::SetFlag(bool& field, const char* key, bool value) {
    field = value;
    GameSetting::WriteBool(world().preferences(), key, value);
}

void TutorialManager::SetTutorialDone(bool value) { SetFlag(tutorialDone, GameSetting::Tutorial_Done_Key, value); }

void TutorialManager::SetCurrentTutorialType(TutorialType value) {
    currentTutorialType = value;
    world().preferences().SetInt(Current_Tutorial_Key, static_cast<int>(value));
}

void TutorialManager::SetTutorialShow(bool value) { SetFlag(tutorialShow, Tutorial_Show_Key, value); }
void TutorialManager::SetTreeButtonShow(bool value) { SetFlag(treeButtonShow_, Tree_Button_Show_Key, value); }
void TutorialManager::SetPowerUpButtonShow(bool value) { SetFlag(powerUpButtonShow_, PowerUp_Button_Show_Key, value); }
void TutorialManager::SetSpinButtonShow(bool value) { SetFlag(spinButtonShow_, Spin_Button_Show_Key, value); }
void TutorialManager::SetSpecialButtonShow(bool value) { SetFlag(specialButtonShow_, SpecialTree_Button_Show_Key, value); }
void TutorialManager::SetTopBannerButtonShow(bool value) { SetFlag(topBannerButtonShow_, Top_Banner_Button_Show_Key, value); }
void TutorialManager::SetVideoButtonShow(bool value) { SetFlag(videoButtonShow_, Video_Button_Show_Key, value); }

void TutorialManager::ShowEveryHudButton() {
    SetTreeButtonShow(true);
    SetPowerUpButtonShow(true);
    SetSpinButtonShow(true);
    SetSpecialButtonShow(true);
    SetTopBannerButtonShow(true);
}

bool TutorialManager::WaittingToShowTapToGetMoreTokens() { return StaticFlag(Watting_To_Show_Tap_To_Get_More_Token_Key); }
void TutorialManager::SetWaittingToShowTapToGetMoreTokens(bool value) {
    SetStaticFlag(Watting_To_Show_Tap_To_Get_More_Token_Key, value);
}
bool TutorialManager::WaittingToShowTapToOpenSpecialPlant() {
    return StaticFlag(Watting_To_Show_Tap_To_Open_Special_Plant_Key);
}
void TutorialManager::SetWaittingToShowTapToOpenSpecialPlant(bool value) {
    SetStaticFlag(Watting_To_Show_Tap_To_Open_Special_Plant_Key, value);
}
