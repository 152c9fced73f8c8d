/*
 * Keeps one entry per started routine and resumes it whenever its wait is over. A resumed body
 * runs until its next co_await arms the entry again through Arm or ArmUntil, or until the root
 * ends and Finish destroys the frame. Finished entries stay in the list while a pass or a body is
 * on the stack, because outer loops still hold indices and references into it; Compact removes
 * them later. The running and stopRequested flags put off a stop that comes from inside the body.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Seconds.h"
#include "engine/core/TimeState.h"

namespace engine::detail {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    // An empty routine yields the handle with id 0, which no started routine has, as ids begin at
    // 1.
    if (!routine.IsValid()) return {};
    auto owned = std::make_unique<RoutineEntry>();
    RoutineEntry& entry = *owned;
    entry.id = nextId_++;
    entry.root = routine.Release();
    entry.leaf = entry.root;
    entry.host = &host;
    entry.hostId = host.Id();
    entry.scheduler = this;
    // Must be set before the first resume: awaiters reach the scheduler only through this pointer,
    // and without it a wait would suspend with nothing armed.
    entry.root.promise().entry = &entry;
    // The vector holds pointers, so the entry reference stays valid when the body starts more
    // routines and the vector grows.
    entries_.push_back(std::move(owned));
    ++live_;
    ++host.routineCount_;

    const RoutineHandle handle{entry.id};
    Resume(entry);  // the body runs at once, up to its first wait
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    for (auto& entry : entries_) {
        if (entry->id != handle.id) continue;
        if (entry->finished) return;
        if (entry->running) {
            // A frame cannot be destroyed while it executes, so Resume finishes it once the body
            // suspends.
            entry->stopRequested = true;
        } else {
            Finish(*entry);
        }
        return;
    }
}

void RoutineScheduler::StopAllOf(const Component& host) {
    if (host.routineCount_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.finished || entry.host != &host) continue;
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            Finish(entry);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& entry : entries_) {
        if (!entry->finished && !entry->running) Finish(*entry);
    }
    // Within a pass or a running body, removal has to wait for a later Compact.
    if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& entry : entries_) {
        // A routine with a pending stop already counts as not running, though its body may still
        // be executing.
        if (entry->id == handle.id) return !entry->finished && !entry->stopRequested;
    }
    return false;
}

void RoutineScheduler::Arm(RoutineEntry& entry, WaitKind kind, double seconds) {
    entry.wait = kind;
    entry.armedFrame = time_.FrameCount();
    // Armed before end pass 5, a wait stores 4 and resumes in pass 5; armed during pass 5, it
    // stores 5 and has to wait for pass 6.
    entry.armedEndPass = endPass_;
    // The mark is absolute: a 0.5 s wait begun at game time 2.0 wakes at 2.5, however the frames
    // fall.
    if (kind == WaitKind::GameSeconds) entry.wakeAt = time_.GameTime() + seconds;
    if (kind == WaitKind::RealSeconds) entry.wakeAt = time_.RealtimeSinceStartup() + seconds;
    entry.condition = nullptr;
}

void RoutineScheduler::ArmUntil(RoutineEntry& entry, std::function<bool()> condition) {
    Arm(entry, WaitKind::Until, 0.0);
    entry.condition = std::move(condition);
}

bool RoutineScheduler::IsReady(const RoutineEntry& entry) const {
    const bool laterFrame = time_.FrameCount() > entry.armedFrame;
    switch (entry.wait) {
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::GameSeconds: return laterFrame && time_.GameTime() >= entry.wakeAt - kTimeTolerance;
        case WaitKind::RealSeconds: return laterFrame && time_.RealtimeSinceStartup() >= entry.wakeAt - kTimeTolerance;
        case WaitKind::Until: return laterFrame && (!entry.condition || entry.condition());
        case WaitKind::EndOfFrame:
        // End-of-frame waits are resumed only by their own pass, and None means that no wait is
        // armed.
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeRoutinePass() {
    ++passDepth_;
    // The count is fixed up front, and new entries are only appended, so the indices below it stay
    // valid throughout the pass.
    const size_t count = entries_.size();  // routines started during the pass waited this frame
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.finished || entry.running || entry.stopRequested) continue;
        if (IsReady(entry)) Resume(entry);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFramePass() {
    ++passDepth_;
    ++endPass_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.finished || entry.running || entry.stopRequested) continue;
        if (entry.wait == WaitKind::EndOfFrame && entry.armedEndPass < endPass_) Resume(entry);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    ++passDepth_;  // no compaction while any routine body is on the stack
    entry.wait = WaitKind::None;
    entry.running = true;
    // Resumes the innermost routine, not the root; when it ends, control passes straight to its
    // parent within this same call.
    entry.leaf.resume();
    entry.running = false;
    // Tests the root, since a finished child only means that its parent has gone on.
    if (entry.root.done() || entry.stopRequested) Finish(entry);
    --passDepth_;
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    if (entry.finished) return;
    // Set before the frame is destroyed, so a Stop made from a local's destructor finds the entry
    // finished and returns.
    entry.finished = true;
    entry.condition = nullptr;
    // The host may already be freed when the World tears down; the count is then never read again.
    if (Liveness::IsAlive(entry.hostId) && entry.host->routineCount_ > 0) --entry.host->routineCount_;
    if (entry.root) {
        Routine::Handle root = entry.root;
        entry.root = nullptr;
        root.destroy();  // ends nested routines too: the awaiting frame owns them
    }
    --live_;
    ++finishedSinceCompact_;
}

void RoutineScheduler::Compact() {
    if (finishedSinceCompact_ == 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
    finishedSinceCompact_ = 0;
}

}  // namespace engine::detail
