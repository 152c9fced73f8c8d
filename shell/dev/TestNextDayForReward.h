#pragma once
// TestNextDayForReward: the developer daily-reward and reminder panel. Singleton (the first copy is
// kept across scene loads; a later copy removes its object).
//
// Rules:
// - Start: btnRemoveFake hidden; it answers the reminder scheduler's IsTestNotification hook with
//   isTestNotification until destroyed.
// - OnFake: isFake on (IsFake() tells the daily reward to act as if a new day had begun), btnRemoveFake
//   shown, btnFake hidden; OnRemoveFake the reverse.
// - OnTestNotification toggles isTestNotification; its button turns red when on, white when off.
// - SetOfflineEarning reads fieldOfflineEarning as minutes away before away earnings count: logs
//   "Set time earning f = <value>" and sets the tuning's TimeOfflineEarning. A text that is not a
//   number logs "Don't convert"; negatives and values above a year are refused too; the refusal is
//   shown in messageText and nothing changes.
// - Destroyed: logs "<name> OnDestroy Instance = null" and clears the instance when it is this one.

#include "board/HookRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

class TestNextDayForReward : public Singleton<TestNextDayForReward> {
public:
    engine::Ref<engine::GameObject> btnFake;
    engine::Ref<engine::GameObject> btnRemoveFake;
    engine::Ref<engine::Image> btnTestNotification;
    bool isFake = false;
    bool isTestNotification = false;
    engine::Ref<engine::InputField> fieldOfflineEarning;
    engine::Ref<engine::Text> messageText;

    // The switches of the live panel; false without one.
    static bool IsFake();
    static bool IsTestNotification();

    void Start() override;
    void OnDestroy() override;

    void OnFake();
    void OnRemoveFake();
    void OnTestNotification();
    void SetOfflineEarning();

protected:
    void InitInAwake() override {}

private:
    void ShowFake(bool on);

    HookRegistration notificationHook_;
};
