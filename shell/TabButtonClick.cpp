/*
 * Turns a press on a tab button into opening, switching or closing a panel, and keeps the button's
 * icon in step. OnClick drops presses that come at a bad moment, then closes its own panel if that
 * is open or hands its state to Tab. Whether the button can be pressed at all is decided by
 * TutorialManager.
 */
#include "shell/TabButtonClick.h"

#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/ClickGate.h"
#include "shell/GameSceneLinks.h"
#include "shell/Menu.h"
#include "shell/NotificationCenter.h"
#include "shell/TutorialManager.h"

void TabButtonClick::Start() {
    CheckButtonStatus();
    EventDispacher<>::AddListener(EventName::On_Button_Show, Callback<>(*this, &TabButtonClick::OnButtonShow));
}

void TabButtonClick::OnDestroy() {
    EventDispacher<>::RemoveListener(EventName::On_Button_Show, Callback<>(*this, &TabButtonClick::OnButtonShow));
}

void TabButtonClick::OnClick() {
    Tab* bar = tab.Get();
    if (bar == nullptr) return;
    const Menu* menu = Menu::instance.Get();
    // IsAnimated is tested here although Tab::OnClick tests it too: that method returns nothing,
    // so after a refusal there the icon would still be lit and the badge updated.
    if ((menu != nullptr && menu->IsMovingTreeAnimated()) || ClickGate::IsBirdClicking() || bar->IsAnimated() ||
        GameSceneLinks::Ask(GameSceneLinks::Get().Spinning)) {
        return;
    }
    if (bar->tabState == state) {
        bar->PlaySoundShowTab();
        bar->Close(Callback<>(*this, [this] { DeactivateSprite(); }));
        return;
    }
    bar->OnClick(state);
    // Must follow Tab::OnClick, which turns the icons of the whole bar inactive, this one
    // included.
    ActivateSprite();
    if (NotificationCenter* badges = NotificationCenter::instance.Get()) {
        // The cast relies on NotificationType numbering its entries like Tab::TabState; reordering
        // either enum would update another tab's badge.
        badges->UpdateNotification(false, static_cast<NotificationCenter::NotificationType>(static_cast<int>(state)));
    }
}

void TabButtonClick::CheckButtonStatus() {
    engine::Button* target = button.Get();
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    // Without a tutorial manager the button keeps the interactable state it already has.
    if (target == nullptr || tutorial == nullptr) return;
    switch (state) {
        case Tab::TabState::Tree: target->SetInteractable(tutorial->TreeButtonShow()); break;
        case Tab::TabState::PowerUp: target->SetInteractable(tutorial->PowerUpButtonShow()); break;
        case Tab::TabState::Spin: target->SetInteractable(tutorial->SpinButtonShow()); break;
        case Tab::TabState::SpecialTree: target->SetInteractable(tutorial->SpecialButtonShow()); break;
        case Tab::TabState::Hide: break;
    }
}

void TabButtonClick::DeactivateSprite() {
    if (engine::Image* icon = image.Get()) icon->SetSprite(deactiveSprite);
}

void TabButtonClick::ActivateSprite() {
    if (engine::Image* icon = image.Get()) icon->SetSprite(activeSprite);
}
