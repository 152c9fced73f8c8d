#pragma once
// LongPress: the hold gesture on a grown tree outside move-trees mode. Holding the finger fills a
// radial timer beside it; when it is full the species' row opens in its tab (TreeManager::HighLight)
// and, 0.5 s later, the board brings the tree's row into view. One component; static `instance`.
//
// Rules:
// - Show(species, row, x, y): ignored while showing. The hold counts game time frame by frame; a
//   Hide before holdTime (0.2 s) shows nothing at all.
// - Past holdTime the container appears at (x + offsetX, y + offsetY) in world units and the fill runs
//   from 0 to 1 in timeToActivateLongPress (3 s), linearly, hiding the container when full; at that
//   moment the highlight runs, and 0.5 s later BoardView::MoverToTarget(row, false).
// - Hide (only while showing): hides the container, stops the hold and the pending highlight. A row
//   focus already scheduled after the highlight is not withdrawn.
// - After the fill the gesture stays "showing" until Hide: a new long press needs a new touch.
// - Everything it schedules runs on this component and ends with it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}
class BoardItemView;

class LongPress : public engine::Component {
public:
    static inline engine::Ref<LongPress> instance;
    static constexpr float kFocusDelaySeconds = 0.5f;

    float timeToActivateLongPress = 3.0f;
    float holdTime = 0.2f;
    float offsetX = 0.5f;
    float offsetY = 0.5f;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> processImage;
    bool isShow = false;
    float currentHoldTime = 0.0f;
    engine::RoutineHandle coWaitToShow;
    engine::RoutineHandle coDelayTime;

    void Show(const std::string& treeKey, BoardItemView* row, float x, float y);
    void Hide();

    void Awake() override;

private:
    static engine::Routine IEWaitToShow(engine::Ref<LongPress> self, std::string treeKey,
                                        engine::Ref<BoardItemView> row, float x, float y);
    void StartFill(const std::string& treeKey, engine::Ref<BoardItemView> row, float x, float y);
};
