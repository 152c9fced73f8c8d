#pragma once
// Excute: the timer pump of the game scene. Once per frame, in the routine pass, it ticks every
// running Timer.
//
// Rules:
// - The first Excute created is the static `instance` (later ones leave it); it must exist before
//   any timer is created or scheduled. Destroying it clears `instance` (only when it is this one)
//   and lets go of its timers, which stop being ticked.
// - `timer` lists the running timers in the order they were added. AddExcuteTimerItem appends
//   without a duplicate check (a timer added twice is ticked twice); RemoveExcuteTimerItem removes
//   the first occurrence.
// - The pump ticks from the first frame after it is made, in that frame's routine pass (after every
//   Start and Update), so a timer restored while the scene is built and already expired completes
//   on the scene's first frame. Each frame the list is copied into a kept scratch list and the copy
//   is ticked from the last entry to the first: timers that complete on the same frame complete in
//   the reverse order of their addition; a timer added during the pass is first ticked on the next
//   frame; a timer removed during the pass is still visited and does nothing. A timer whose owner
//   is gone detaches itself instead of ticking.
// - A pass allocates nothing. No frames run while the game is paused, so nothing is ticked then.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Timer.h"

class Excute : public engine::Component {
public:
    static engine::Ref<Excute> instance;

    std::vector<std::shared_ptr<Timer>> timer;

    void Awake() override;
    void OnDestroy() override;

    void AddExcuteTimerItem(std::shared_ptr<Timer> item);
    void RemoveExcuteTimerItem(const Timer& item);

    // Miracle Rain's start and end: the board view's auto-tap (and its buffed trees) start and stop.
    // Without a board view in the scene they do nothing.
    void StartAutoTapOptimize();
    void StopAutoTapOptimize();
    // One pass over the running timers (what the pump's routine does every frame).
    void TickTimers();

private:
    engine::Routine IEUpdate();

    std::vector<std::shared_ptr<Timer>> timerScratch_;
};
