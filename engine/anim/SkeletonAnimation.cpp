/*
 * Plays a rig's animations on the tracks and turns their state into a pose for the rig's drawing
 * function. Calls that place an animation go through FindForCall, which checks rig, track and
 * name, and MakeEntry, whose state is shared by the track and the returned handle. SkeletonUpdater
 * calls Tick, which advances the tracks; they report events and finished passes back through
 * OnTrackEvent and OnTrackComplete, whose result says whether stepping may go on.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/anim/SkeletonUpdater.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void SkeletonAnimation::Awake() { world().GetSystem<SkeletonUpdater>().Add(*this); }

void SkeletonAnimation::Initialize(RigHandle rig) {
    if (!rig) {
        LogError("Initialize was given no rig");
        return;
    }
    rig_ = std::move(rig);
    // Entries refer to animations of the rig they were made from, so none may carry over to the
    // new one.
    for (detail::AnimationTrack& track : tracks_) track.Clear();
    skin_ = rig_->skins.empty() ? std::string() : rig_->skins.front();
}

TrackEntry SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    const RigAnimation* found = FindForCall(track, animation, "SetAnimation");
    if (found == nullptr) return {};
    auto entry = MakeEntry(track, *found, loop);
    tracks_[static_cast<size_t>(track)].Set(entry);
    // The handle shares the state the track was just given, which is how a later SetMixDuration on
    // it reaches the playing entry.
    return TrackEntry(std::move(entry));
}

TrackEntry SkeletonAnimation::SetAnimation(int track, std::string_view animation) {
    const RigAnimation* found = FindForCall(track, animation, "SetAnimation");
    if (found == nullptr) return {};
    return SetAnimation(track, animation, found->loop);
}

TrackEntry SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const RigAnimation* found = FindForCall(track, animation, "AddAnimation");
    if (found == nullptr) return {};
    auto entry = MakeEntry(track, *found, loop);
    // A negative delay becomes 0 silently, while NaN or infinity is also logged; the isfinite test
    // is needed because NaN passes `delay < 0`.
    if (!std::isfinite(delay) || delay < 0.0f) {
        if (!std::isfinite(delay)) LogError("AddAnimation was given a delay that is not a number; using 0");
        delay = 0.0f;
    }
    entry->delay = delay;
    tracks_[static_cast<size_t>(track)].Add(entry);
    return TrackEntry(std::move(entry));
}

void SkeletonAnimation::ClearTrack(int track) {
    // Must precede the cast: -1 as size_t would be a huge index.
    if (track < 0 || track >= kTrackCount) {
        LogError("ClearTrack: there is no track " + std::to_string(track));
        return;
    }
    tracks_[static_cast<size_t>(track)].Clear();
}

void SkeletonAnimation::ClearTracks() {
    for (detail::AnimationTrack& track : tracks_) track.Clear();
}

TrackEntry SkeletonAnimation::GetCurrent(int track) const {
    // Unlike ClearTrack, a bad track number gives an empty handle without logging.
    if (track < 0 || track >= kTrackCount) return {};
    return TrackEntry(tracks_[static_cast<size_t>(track)].current());
}

bool SkeletonAnimation::HasAnimation(std::string_view animation) const {
    return rig_ && rig_->FindAnimation(animation) != nullptr;
}

float SkeletonAnimation::AnimationDuration(std::string_view animation) const {
    // Track 0 is always in range, so only the rig and name checks of FindForCall can fail here.
    const RigAnimation* found = FindForCall(0, animation, "AnimationDuration");
    return found == nullptr ? 0.0f : found->duration;
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!rig_) {
        LogError("SetSkin before Initialize");
        return;
    }
    if (!rig_->HasSkin(skin)) {
        LogError("rig \"" + rig_->name + "\" has no skin \"" + std::string(skin) + "\"");
        return;
    }
    skin_ = std::string(skin);
}

void SkeletonAnimation::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        LogError("SetTimeScale needs a number >= 0; keeping " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

RigPose SkeletonAnimation::CurrentPose() const {
    RigPose pose;
    pose.transform = transform().LocalToWorld();
    pose.tint = color_;
    pose.mirror = mirror_;
    // A view of `skin_`, not a copy: SetSkin or Initialize invalidates it, so a pose should not be
    // kept.
    pose.skin = skin_;
    // The pose has a fixed array of two tracks; raising kTrackCount alone would write past its
    // end.
    for (size_t i = 0; i < tracks_.size(); ++i) pose.tracks[i] = tracks_[i].Pose();
    return pose;
}

void SkeletonAnimation::Draw(DrawList& out) {
    if (!rig_ || !rig_->draw) return;
    rig_->draw(CurrentPose(), out);
}

void SkeletonAnimation::Tick(float deltaTime) {
    if (!rig_) return;
    // Only the skeleton's own scale is applied here: a 0.02 s frame at scale 0.5 advances the
    // tracks by 0.01 s.
    const double seconds = static_cast<double>(deltaTime) * timeScale_;
    for (detail::AnimationTrack& track : tracks_) {
        // Handlers run inside Advance, so the state is checked again after each track. If a
        // handler on track 0 disables the skeleton, track 1 is not stepped in this frame.
        if (!track.Advance(seconds, *this) || !CanStep()) return;
    }
}

// Handlers are copied before the call so that one may replace itself (or be cleared) while it runs.
bool SkeletonAnimation::OnTrackEvent(const RigAnimation& animation, const RigEvent& event) {
    if (onEvent) {
        EventHandler handler = onEvent;
        handler(animation.name, event.name);
    }
    // Evaluated after the handler, which may have disabled or destroyed the skeleton; false tells
    // the track to stop.
    return CanStep();
}

bool SkeletonAnimation::OnTrackComplete(const RigAnimation& animation) {
    if (onComplete) {
        CompleteHandler handler = onComplete;
        handler(animation.name);
    }
    return CanStep();
}

// Checks in order rig, track, name, and logs the first failure under the caller's name in `call`.
// The result points into the rig's data.
const RigAnimation* SkeletonAnimation::FindForCall(int track, std::string_view animation, const char* call) const {
    if (!rig_) {
        LogError(std::string(call) + " before Initialize (animation \"" + std::string(animation) + "\")");
        return nullptr;
    }
    if (track < 0 || track >= kTrackCount) {
        LogError(std::string(call) + ": there is no track " + std::to_string(track));
        return nullptr;
    }
    const RigAnimation* found = rig_->FindAnimation(animation);
    if (found == nullptr) {
        LogError(std::string(call) + ": rig \"" + rig_->name + "\" has no animation \"" + std::string(animation) + "\"");
    }
    return found;
}

std::shared_ptr<detail::TrackEntryState> SkeletonAnimation::MakeEntry(int track, const RigAnimation& animation,
                                                                      bool loop) const {
    auto entry = std::make_shared<detail::TrackEntryState>();
    // Holding the rig keeps the raw `animation` pointer valid even after Initialize swaps in
    // another rig.
    entry->rig = rig_;
    entry->animation = &animation;
    entry->track = track;
    entry->loop = loop;
    entry->mixDuration = TrackEntry::kDefaultMixDuration;
    return entry;
}

void SkeletonAnimation::LogError(const std::string& text) const {
    Log::Error("SkeletonAnimation on \"" + gameObject().name() + "\": " + text);
}

}  // namespace engine
