#pragma once
// Runs the routines of one World: starts them on a host, resumes them in start order in the
// routine pass and the end-of-frame pass, and ends them with their host. See Routine.h for the rules.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class TimeState;

namespace detail {

struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine awaiting right now
    Component* host = nullptr;
    ObjectId hostId{};
    class RoutineScheduler* scheduler = nullptr;

    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    uint64_t armedFrame = 0;
    uint64_t armedEndPass = 0;
    std::function<bool()> condition;

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& host);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return live_; }

    void ResumeRoutinePass();     // frame, game-second, real-second and condition waits
    void ResumeEndOfFramePass();  // end-of-frame waits

    void Arm(RoutineEntry& entry, WaitKind kind, double seconds);
    void ArmUntil(RoutineEntry& entry, std::function<bool()> condition);

private:
    bool IsReady(const RoutineEntry& entry) const;
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;  // in start order
    uint64_t nextId_ = 1;
    uint64_t endPass_ = 0;
    size_t live_ = 0;
    size_t finishedSinceCompact_ = 0;
    int passDepth_ = 0;
};

}  // namespace detail
}  // namespace engine
