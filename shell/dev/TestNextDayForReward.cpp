/*
 * Holds two switches that are read through static queries, and lets the panel's buttons change
 * them. Both queries look up the live instance on every call, so a change counts from the next
 * query on. The away time is not kept here: it goes straight into the shared tuning.
 */
#include "shell/dev/TestNextDayForReward.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/GameConfigManager.h"
#include "shell/LocalNotificationCollaborators.h"
#include "shell/dev/CheatInput.h"

bool TestNextDayForReward::IsFake() {
    const TestNextDayForReward* panel = Instance.Get();
    return panel != nullptr && panel->isFake;
}

bool TestNextDayForReward::IsTestNotification() {
    const TestNextDayForReward* panel = Instance.Get();
    return panel != nullptr && panel->isTestNotification;
}

void TestNextDayForReward::Start() {
    if (engine::GameObject* button = btnRemoveFake.Get()) button->SetActive(false);
    // A copy that is not the live instance leaves the hook alone. The registered function is
    // static and finds the live panel itself, so it carries no pointer to this object.
    if (Instance.Is(this)) {
        notificationHook_ = LocalNotificationCollaborators::Get().IsTestNotification.Register(&TestNextDayForReward::IsTestNotification);
    }
}

void TestNextDayForReward::OnDestroy() {
    engine::Log::Info(gameObject().name() + " OnDestroy Instance = null");
    ClearInstance();
}

// Both buttons' handlers come through here, so the flag and the two buttons change together: when
// both are set, one shows and the other is hidden.
void TestNextDayForReward::ShowFake(bool on) {
    isFake = on;
    if (engine::GameObject* remove = btnRemoveFake.Get()) remove->SetActive(on);
    if (engine::GameObject* fake = btnFake.Get()) fake->SetActive(!on);
}

void TestNextDayForReward::OnFake() { ShowFake(true); }

void TestNextDayForReward::OnRemoveFake() { ShowFake(false); }

void TestNextDayForReward::OnTestNotification() {
    isTestNotification = !isTestNotification;
    if (engine::Image* button = btnTestNotification.Get()) {
        button->SetColor(isTestNotification ? engine::Color(1, 0, 0) : engine::Color::White());
    }
}

void TestNextDayForReward::SetOfflineEarning() {
    const engine::InputField* field = fieldOfflineEarning.Get();
    const CheatValue minutes = CheatInput::ParseMinutes(field != nullptr ? field->text() : std::string());
    if (!minutes.value) {
        engine::Log::Info("Don't convert");
        if (engine::Text* text = messageText.Get()) text->SetText(minutes.refusal);
        return;
    }
    engine::Log::Info("Set time earning f = " + engine::NumberText::FormatGeneral15(*minutes.value));
    // The tuning takes a float, which holds whole numbers exactly up to 16777216, so whole minutes
    // up to a year (365 × 1440 = 525600) lose nothing in the cast.
    if (GameConfigManager* tuning = GameConfigManager::Instance()) tuning->SetTimeOfflineEarning(static_cast<float>(*minutes.value));
    if (engine::Text* text = messageText.Get()) text->SetText("Away earnings after " + field->text() + " min");
}
