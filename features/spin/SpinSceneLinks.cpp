/*
 * Connects the spin wheel's hooks to the shell singletons. Awake registers one answer per hook and
 * keeps the registrations in hooks_, which OnDestroy empties. The tab, bootstrap and badge answers
 * look their singleton up at each call, so they do nothing, or answer false, while it is absent. A
 * reward result takes a longer path: its hook calls OpenRewardPopup, which packs it into a
 * callback that fills the popup.
 */
#include "features/spin/SpinSceneLinks.h"

#include "features/spin/SpinCollaborators.h"
#include "features/spin/SpinRewardPopup.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"

void SpinSceneLinks::Awake() {
    SpinCollaborators& hooks = SpinCollaborators::Get();
    // The reward hook captures this Ref instead of `this`, so a call arriving after the component
    // has gone finds null and does nothing.
    engine::Ref<SpinSceneLinks> self(*this);
    hooks_.push_back(hooks.IsCanClick.Register([] { return Bootstrap::CanClick(); }));
    hooks_.push_back(hooks.StartWaitForCanClick.Register([](const std::string& label) {
        if (Bootstrap* bootstrap = Bootstrap::instance.Get()) bootstrap->StartWaitForCanClick(label);
    }));
    hooks_.push_back(hooks.SetTabCanClose.Register([](bool allowed) {
        if (Tab* tab = Tab::instance.Get()) tab->SetCanClose(allowed);
    }));
    hooks_.push_back(hooks.SpinPanelOpen.Register([] {
        const Tab* tab = Tab::instance.Get();
        return tab != nullptr && tab->tabState == Tab::TabState::Spin;
    }));
    hooks_.push_back(hooks.CanShowNotification.Register([] { return NotificationCenter::CanShowNotification(); }));
    hooks_.push_back(hooks.UpdateSpinNotification.Register([](bool shown) {
        if (NotificationCenter* badges = NotificationCenter::instance.Get()) {
            badges->UpdateNotification(shown, NotificationCenter::NotificationType::SpinNotification);
        }
    }));
    hooks_.push_back(hooks.OpenRewardPopup.Register([self](const SpinRewardItem& result, bool spinFree) {
        if (SpinSceneLinks* live = self.Get()) live->OpenRewardPopup(result, spinFree);
    }));
}

void SpinSceneLinks::OnDestroy() { hooks_.clear(); }

void SpinSceneLinks::OpenRewardPopup(const SpinRewardItem& result, bool spinFree) {
    BaseScene* scene = baseScene.Get();
    if (scene == nullptr) return;
    // The result is captured by value because a queued popup can open long after the caller's
    // reference has ended.
    Callback<SpinRewardPopup&> fill(*this, [result, spinFree](SpinRewardPopup& popup) { popup.OnOpen(result, spinFree); });
    if (scene->currentPanels.empty()) {
        // A failed open falls through to the queue.
        if (scene->OpenPopup<SpinRewardPopup>(SpinRewardPopup::kPath, fill)) return;
    }
    scene->QueuePopup<SpinRewardPopup>(*this, SpinRewardPopup::kPath, fill);
}
