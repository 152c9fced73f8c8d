#pragma once
// AnimationTrack: the entries of one skeleton track — the one playing, the one it is mixing out of,
// and the ones queued after it — and the stepping of their time. SkeletonAnimation owns two; nothing
// else uses it.
//
// Stepping rules (times in track seconds, i.e. game seconds times the skeleton's time scale):
// - An entry's time advances by the step times its own time scale.
// - Events fire when the pass time goes past their keyed time: from < t <= to, with events at 0 firing
//   as soon as a pass begins. At the end of a pass the remaining events fire, then the completion.
// - A looping entry starts its next pass at once (the step's overshoot carries over); a non-looping
//   entry completes once and holds its last pose.
// - The first queued entry is scheduled when the current entry ends a pass (at once when it already
//   finished); it starts its delay later, carrying the overshoot into its own time.
// - Set replaces at once and drops the queue. Both Set and a queued start mix from the entry they
//   replace over the new entry's mix duration (read at every step, so it may be changed after Set).
// - After every callback the track checks that the listener's skeleton still lives and that the entry
//   is still current; if either changed, it stops stepping that entry.

#include <memory>
#include <vector>

#include "engine/anim/RigPose.h"
#include "engine/anim/TrackEntry.h"

namespace engine::detail {

// What a track fires while it steps. Each call returns false when the skeleton can no longer be
// stepped (destroyed or deactivated by the handler).
class TrackListener {
public:
    virtual bool OnTrackEvent(const RigAnimation& animation, const RigEvent& event) = 0;
    virtual bool OnTrackComplete(const RigAnimation& animation) = 0;

protected:
    ~TrackListener() = default;
};

class AnimationTrack {
public:
    using Entry = std::shared_ptr<TrackEntryState>;

    void Set(Entry entry);
    void Add(Entry entry);
    void Clear();

    const Entry& current() const { return current_; }

    // Returns false when the listener reported the skeleton gone; the track is then left alone.
    bool Advance(double seconds, TrackListener& listener);

    RigTrackPose Pose() const;

private:
    // With `stopAtPassEnd`, a looping entry stops right after completing instead of beginning its next
    // pass (the entry queued after it takes over there).
    bool StepEntry(const Entry& entry, double seconds, TrackListener& listener, bool stopAtPassEnd = false);
    bool FireEvents(const Entry& entry, double upTo, TrackListener& listener);
    double TimeToPassEnd(const TrackEntryState& entry) const;
    void Become(Entry entry);
    void StartQueued();
    void AdvanceMix(double seconds);
    float MixWeight() const;

    Entry current_;
    Entry previous_;         // mixing out while the current entry fades in
    double previousTime_ = 0.0;
    double mixElapsed_ = 0.0;
    std::vector<Entry> queue_;
    bool nextScheduled_ = false;  // the current entry's pass ended; the first queued one waits out its delay
    double startCountdown_ = 0.0;
};

}  // namespace engine::detail
