/*
 * Reads and tunes an entry through the state shared with its track; on an empty handle getters
 * return defaults and setters do nothing.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {

// animationName returns a reference, so the empty case needs a string that outlives the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Also checks time scales. isfinite is needed because infinity would pass `>= 0`.
bool UsableSeconds(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

const std::string& TrackEntry::animationName() const {
    return state_ && state_->animation ? state_->animation->name : EmptyName();
}

float TrackEntry::animationDuration() const {
    return state_ && state_->animation ? state_->animation->duration : 0.0f;
}

void TrackEntry::SetLoop(bool loop) {
    if (state_) state_->loop = loop;
}

void TrackEntry::SetMixDuration(float seconds) {
    if (!state_) return;
    if (!UsableSeconds(seconds)) {
        Log::Error("TrackEntry: mix duration must be a number of seconds >= 0; keeping the old one");
        return;
    }
    state_->mixDuration = seconds;
}

void TrackEntry::SetTimeScale(float scale) {
    if (!state_) return;
    if (!UsableSeconds(scale)) {
        Log::Error("TrackEntry: time scale must be a number >= 0; keeping the old one");
        return;
    }
    state_->timeScale = scale;
}

}  // namespace engine
