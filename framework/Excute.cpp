/*
 * Drives the timers from a coroutine that Awake starts and that calls TickTimers after each frame
 * wait. Timers join and leave through one shared list, while the auto-tap calls are only passed on
 * to the board view.
 */
#include "framework/Excute.h"

#include "board/BoardView.h"

#include <algorithm>

#include "engine/core/StaticState.h"

engine::Ref<Excute> Excute::instance;

namespace {

const engine::StaticState::Registration resetExcute([] { Excute::instance.Reset(); });

}  // namespace

void Excute::Awake() {
    if (!instance) instance = *this;
    StartRoutine(IEUpdate());
}

void Excute::OnDestroy() {
    if (instance.Id() == Id()) instance.Reset();
    timer.clear();
    timerScratch_.clear();
}

engine::Routine Excute::IEUpdate() {
    while (true) {
        co_await engine::NextFrame();
        TickTimers();
    }
}

void Excute::AddExcuteTimerItem(std::shared_ptr<Timer> item) {
    if (item) timer.push_back(std::move(item));
}

void Excute::RemoveExcuteTimerItem(const Timer& item) {
    const auto found = std::find_if(timer.begin(), timer.end(), [&](const auto& entry) { return entry.get() == &item; });
    if (found != timer.end()) timer.erase(found);
}

void Excute::TickTimers() {
    // Copying the shared pointers keeps a timer alive if it is removed during its own LocalUpdate,
    // and lets `timer` change without invalidating this loop. Clearing the scratch list afterwards
    // releases them but keeps its capacity for the next frame.
    timerScratch_.assign(timer.begin(), timer.end());
    for (auto entry = timerScratch_.rbegin(); entry != timerScratch_.rend(); ++entry) (*entry)->LocalUpdate();
    timerScratch_.clear();
}

void Excute::StartAutoTapOptimize() {
    if (BoardView* board = BoardView::instance.Get()) board->StartAutoTapOptimize();
}

void Excute::StopAutoTapOptimize() {
    if (BoardView* board = BoardView::instance.Get()) board->StopAutoTapOptimize();
}
