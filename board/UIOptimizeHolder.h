#pragma once
// UIOptimizeHolder: the culling of one board row. Every 0.1 s (first 0.1 s after it starts) it asks
// whether any of the four world corners of its row, seen by the camera, lies on the screen. A row
// that left the screen switches its trees' avatars off and marks their views hideByOptimize (they
// keep producing but show no floating amounts or bubbles); a row that came back switches them on
// again. Only rows whose visibility changed are touched, judged by the first group.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PlantTreeView;
namespace engine {
class RectTransform;
}

struct UIOptimizeContainerGroup {
    engine::Ref<engine::GameObject> container;  // a slot's avatar object
    engine::Ref<PlantTreeView> plantTreeView;
};

class UIOptimizeHolder : public engine::Component {
public:
    static constexpr float kInterval = 0.1f;

    std::vector<UIOptimizeContainerGroup> containerGroup;
    engine::Ref<engine::RectTransform> thisRectranform;

    const std::vector<UIOptimizeContainerGroup>& ContainerGroup() const { return containerGroup; }
    void ChangedContainerGroupItem(std::vector<UIOptimizeContainerGroup> groups);
    // One check (what the routine does every 0.1 s).
    void CheckVisible();
    bool RowOnScreen() const;

    void Start() override;

private:
    static engine::Routine IECheck(engine::Ref<UIOptimizeHolder> self);
};
