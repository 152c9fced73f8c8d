#pragma once
// TrackEntry: a handle to one animation placed on a skeleton track by SetAnimation or AddAnimation.
// Game code keeps it to tune the entry (mix duration, time scale) or to read where it is. The handle
// stays safe after the entry has ended or been replaced: it then reads the entry's last state, and
// changing it has no effect on the skeleton. A default-made handle is empty and reads defaults.
// Handles compare by identity: two handles are equal when they name the same entry.

#include <memory>
#include <string>

#include "engine/anim/Rigs.h"

namespace engine {

namespace detail {

// The state of one entry, shared by the track that plays it and the handles given out.
struct TrackEntryState {
    RigHandle rig;                         // keeps `animation` valid for as long as the entry lives
    const RigAnimation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float delay = 0.0f;                    // queued entries: seconds after the previous entry's pass ends
    float mixDuration = 0.2f;
    float timeScale = 1.0f;
    double passTime = 0.0;                 // seconds into the current pass
    double lastEventTime = -1.0;           // pass time up to which events have fired (-1: none yet)
    int loopCount = 0;                     // passes completed
    bool finished = false;                 // a non-looping entry that reached its end and holds its pose
};

}  // namespace detail

class TrackEntry {
public:
    static constexpr float kDefaultMixDuration = 0.2f;

    TrackEntry() = default;
    explicit TrackEntry(std::shared_ptr<detail::TrackEntryState> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const TrackEntry& other) const { return state_ == other.state_; }

    const std::string& animationName() const;
    int trackIndex() const { return state_ ? state_->track : -1; }
    float animationDuration() const;
    bool loop() const { return state_ && state_->loop; }
    void SetLoop(bool loop);
    float delay() const { return state_ ? state_->delay : 0.0f; }

    // Seconds over which this entry fades in from the one before it; 0 switches at once.
    float mixDuration() const { return state_ ? state_->mixDuration : 0.0f; }
    void SetMixDuration(float seconds);
    float timeScale() const { return state_ ? state_->timeScale : 1.0f; }
    void SetTimeScale(float scale);

    float animationTime() const { return state_ ? static_cast<float>(state_->passTime) : 0.0f; }
    int loopCount() const { return state_ ? state_->loopCount : 0; }
    // At least one pass has ended.
    bool IsComplete() const { return loopCount() > 0; }

private:
    std::shared_ptr<detail::TrackEntryState> state_;
};

}  // namespace engine
