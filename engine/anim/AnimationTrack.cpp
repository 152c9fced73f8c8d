/*
 * Steps one animation track through time. Advance first ages the mix, then moves the current
 * entry, firing events and completions, and starts queued entries inside the same step when their
 * time comes. Listener callbacks may replace the entry or end the skeleton, so results and
 * current_ are checked after each one. Set, Add and queued starts all switch entries through
 * Become, and Pose only reads the result.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Game deltas are floats summed in doubles: a time this close to a boundary counts as reaching it, so
// a pass of N frames ends in frame N.
constexpr double kEpsilon = 1e-6;
// A chain of empty queued entries can start one after another within a step; this bounds it.
constexpr int kMaxStartsPerStep = 16;

double Duration(const TrackEntryState& entry) { return entry.animation->duration; }

}  // namespace

// The old queue and its countdown go together; a countdown left over would be applied to whatever
// is queued next.
void AnimationTrack::Set(Entry entry) {
    queue_.clear();
    nextScheduled_ = false;
    startCountdown_ = 0.0;
    Become(std::move(entry));
}

void AnimationTrack::Add(Entry entry) {
    // An idle track has no pass end to wait for, so the delay starts counting now, or the entry
    // begins at once if it has none.
    if (!current_ && queue_.empty()) {
        if (entry->delay <= 0.0f) {
            Become(std::move(entry));
            return;
        }
        nextScheduled_ = true;
        startCountdown_ = entry->delay;
    }
    queue_.push_back(std::move(entry));
}

void AnimationTrack::Clear() {
    current_.reset();
    previous_.reset();
    queue_.clear();
    nextScheduled_ = false;
    startCountdown_ = 0.0;
}

void AnimationTrack::Become(Entry entry) {
    if (current_) {
        // The outgoing entry gets its own clock, previousTime_, which runs on without firing
        // events. Just one outgoing entry is kept, so a switch in the middle of a mix drops the
        // older one.
        previous_ = current_;
        previousTime_ = current_->passTime;
        mixElapsed_ = 0.0;
    } else {
        previous_.reset();
    }
    current_ = std::move(entry);
}

void AnimationTrack::StartQueued() {
    Entry next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    nextScheduled_ = false;
    startCountdown_ = 0.0;
    Become(std::move(next));
}

bool AnimationTrack::Advance(double seconds, TrackListener& listener) {
    AdvanceMix(seconds);
    double left = seconds;
    for (int starts = 0; starts <= kMaxStartsPerStep; ++starts) {
        if (!current_) {
            if (queue_.empty()) return true;
            if (startCountdown_ > left + kEpsilon) {
                startCountdown_ -= left;
                return true;
            }
            left = std::max(0.0, left - startCountdown_);
            StartQueued();
            continue;
        }
        // This copy keeps the entry alive while a handler replaces it, and lets the code below
        // notice that it was replaced.
        const Entry entry = current_;
        if (!queue_.empty() && !nextScheduled_) {
            const double toEnd = TimeToPassEnd(*entry);
            if (toEnd > left + kEpsilon) return StepEntry(entry, left, listener);
            // Steps exactly to the pass end and carries the rest over. With 0.1 s left, 0.04 s to
            // the end and no delay, the old entry completes and the queued one starts with 0.06 s.
            if (!StepEntry(entry, toEnd, listener, queue_.front()->delay <= 0.0f)) return false;
            // A handler may have switched entries or emptied the queue, and front() below needs an
            // entry.
            if (current_ != entry || queue_.empty()) return true;
            left = std::max(0.0, left - toEnd);
            nextScheduled_ = true;
            startCountdown_ = queue_.front()->delay;
        }
        if (!nextScheduled_) return StepEntry(entry, left, listener);
        if (startCountdown_ > left + kEpsilon) {
            startCountdown_ -= left;
            return StepEntry(entry, left, listener);
        }
        // With no delay the next entry starts right at the pass end: the old entry takes no further step.
        if (startCountdown_ > kEpsilon) {
            // During the delay the old entry plays on, looping or holding its last pose.
            if (!StepEntry(entry, startCountdown_, listener)) return false;
            if (current_ != entry) return true;
        }
        left = std::max(0.0, left - startCountdown_);
        StartQueued();
    }
    return true;
}

double AnimationTrack::TimeToPassEnd(const TrackEntryState& entry) const {
    if (entry.finished) return 0.0;
    const double remaining = std::max(0.0, Duration(entry) - entry.passTime);
    if (remaining <= 0.0) return 0.0;
    // A stopped entry never reaches its end, so the queue keeps waiting behind it.
    if (entry.timeScale <= 0.0f) return std::numeric_limits<double>::infinity();
    return remaining / entry.timeScale;
}

bool AnimationTrack::StepEntry(const Entry& entry, double seconds, TrackListener& listener, bool stopAtPassEnd) {
    TrackEntryState& state = *entry;
    if (state.finished) return true;
    const double duration = Duration(state);
    double advance = std::max(0.0, seconds) * state.timeScale;
    while (true) {
        // For a looping entry of 1.0 s at 0.9 with 0.3 to go, the target is 1.2: events fire up to
        // 1.0, the pass completes, and the next one runs to 0.2.
        const double target = state.passTime + advance;
        if (target + kEpsilon < duration) {
            state.passTime = target;
            return FireEvents(entry, target, listener);
        }
        advance = std::max(0.0, target - duration);
        state.passTime = duration;
        if (!FireEvents(entry, duration, listener)) return false;
        if (current_ != entry) return true;
        ++state.loopCount;
        if (state.loop) {
            state.passTime = 0.0;
            // Below zero, so that an event keyed at 0 fires again in the new pass.
            state.lastEventTime = -1.0;
        } else {
            state.finished = true;
        }
        if (!listener.OnTrackComplete(*state.animation)) return false;
        if (current_ != entry || state.finished || stopAtPassEnd) return true;
        // Without this exit a zero-length loop would complete forever within one step.
        if (duration <= kEpsilon) return true;  // an empty looping animation ends one pass per step
    }
}

bool AnimationTrack::FireEvents(const Entry& entry, double upTo, TrackListener& listener) {
    TrackEntryState& state = *entry;
    for (const RigEvent& event : state.animation->events) {
        const double at = event.time;
        if (at <= state.lastEventTime) continue;
        if (at > upTo + kEpsilon) break;  // events are sorted by time
        // Noted before the call, so the event isn't repeated in a later step if the handler ends
        // this one.
        state.lastEventTime = at;
        if (!listener.OnTrackEvent(*state.animation, event)) return false;
        if (current_ != entry) return true;
    }
    state.lastEventTime = std::max(state.lastEventTime, upTo);
    return true;
}

void AnimationTrack::AdvanceMix(double seconds) {
    if (!previous_) return;
    mixElapsed_ += seconds;
    // The weight is read before the outgoing clock moves, so a finished mix lets go of its entry
    // at once.
    if (MixWeight() >= 1.0f) {
        previous_.reset();
        return;
    }
    const double duration = Duration(*previous_);
    previousTime_ += seconds * previous_->timeScale;
    if (previous_->loop && duration > 0.0) {
        previousTime_ = std::fmod(previousTime_, duration);
    } else {
        previousTime_ = std::min(previousTime_, duration);
    }
}

float AnimationTrack::MixWeight() const {
    // Full weight means nothing is left to mix. Otherwise it rises evenly: 0.05 s into a 0.2 s mix
    // gives 0.25.
    if (!previous_ || !current_ || current_->mixDuration <= 0.0f) return 1.0f;
    return static_cast<float>(std::min(1.0, mixElapsed_ / current_->mixDuration));
}

RigTrackPose AnimationTrack::Pose() const {
    RigTrackPose pose;
    if (!current_) return pose;
    const TrackEntryState& state = *current_;
    const double duration = Duration(state);
    pose.active = true;
    pose.animation = state.animation->name;
    pose.time = static_cast<float>(state.passTime);
    pose.duration = static_cast<float>(duration);
    // A zero-length animation reports full progress, which avoids dividing by zero.
    pose.progress = duration > 0.0 ? static_cast<float>(std::clamp(state.passTime / duration, 0.0, 1.0)) : 1.0f;
    pose.loopCount = state.loopCount;
    pose.loop = state.loop;
    const float weight = MixWeight();
    if (previous_ && weight < 1.0f) {
        const double previousDuration = Duration(*previous_);
        pose.mixWeight = weight;
        pose.previousAnimation = previous_->animation->name;
        pose.previousTime = static_cast<float>(previousTime_);
        pose.previousProgress =
            previousDuration > 0.0 ? static_cast<float>(std::clamp(previousTime_ / previousDuration, 0.0, 1.0)) : 1.0f;
    }
    return pose;
}

}  // namespace engine::detail
