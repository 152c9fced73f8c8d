/*
 * Watches whether a board row is on the screen and switches its avatars to match. Start launches a
 * routine that waits, then calls CheckVisible, which compares RowOnScreen with the first group's
 * active flag. No other record of the last answer is kept, so that flag is the memory between
 * checks.
 */
#include "board/UIOptimizeHolder.h"

#include "board/PlantTreeView.h"
#include "engine/core/World.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/RectTransform.h"

void UIOptimizeHolder::Start() {
    if (!thisRectranform) thisRectranform = gameObject().GetComponent<engine::RectTransform>();
    StartRoutine(IECheck(engine::Ref<UIOptimizeHolder>(*this)));
}

engine::Routine UIOptimizeHolder::IECheck(engine::Ref<UIOptimizeHolder> self) {
    while (true) {
        co_await engine::WaitForSeconds(kInterval);
        // The reference is resolved again after every wait, since the component may be gone by
        // then; a null ends the routine.
        UIOptimizeHolder* holder = self.Get();
        if (holder == nullptr) co_return;
        holder->CheckVisible();
    }
}

void UIOptimizeHolder::ChangedContainerGroupItem(std::vector<UIOptimizeContainerGroup> groups) {
    containerGroup = std::move(groups);
}

bool UIOptimizeHolder::RowOnScreen() const {
    engine::RectTransform* rect = thisRectranform.Get();
    // Without a rectangle the row counts as visible, so its avatars stay on.
    if (rect == nullptr) return true;
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const float width = static_cast<float>(camera.screenWidth());
    const float height = static_cast<float>(camera.screenHeight());
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 screen = camera.WorldToScreen(corner);
        if (screen.x >= 0.0f && screen.x <= width && screen.y >= 0.0f && screen.y <= height) return true;
    }
    return false;
}

void UIOptimizeHolder::CheckVisible() {
    if (containerGroup.empty()) return;
    engine::GameObject* first = containerGroup.front().container.Get();
    if (first == nullptr) return;
    const bool visible = RowOnScreen();
    if (visible == first->activeSelf()) return;
    for (const UIOptimizeContainerGroup& group : containerGroup) {
        // The two references are tested separately, so a group that has lost its avatar still gets
        // its view marked.
        if (engine::GameObject* avatar = group.container.Get()) avatar->SetActive(visible);
        if (PlantTreeView* view = group.plantTreeView.Get()) view->hideByOptimize = !visible;
    }
}
