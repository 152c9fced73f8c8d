#pragma once
// AudioMixer: the voices that are sounding right now, and the code that mixes them into one mono
// stream. A voice plays one clip from its start, once or looping, at a gain.
//
// Two drivers move voices on: the device thread calls Mix() for every output buffer; without a device
// the AudioSystem calls Advance() with the frames of game time that passed, so voices end at the same
// moments they would have on a speaker.
//
// Rules:
// - Every method may be called from any thread (one lock guards the voices).
// - Gain changes (voice gain, master gain, pause, stop) never jump: Mix() ramps each voice's gain
//   linearly from its old to its new value across one buffer, so volume fades set once per frame are
//   smooth and a stopped voice fades out over one buffer instead of clicking.
// - IsActive(id) is true from Start until Stop, or until a non-looping voice reaches its clip's end.
//   A paused voice is still active; it holds its place.
// - Ids are never reused; an unknown or finished id is simply inactive.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    using VoiceId = uint64_t;

    VoiceId Start(ClipHandle clip, float gain, bool loop);
    void Stop(VoiceId id);
    void SetGain(VoiceId id, float gain);
    void SetLoop(VoiceId id, bool loop);
    void SetPaused(VoiceId id, bool paused);
    bool IsActive(VoiceId id) const;
    // Seconds into the clip (0 for an inactive voice).
    double Position(VoiceId id) const;

    void SetMasterGain(float gain);
    float masterGain() const;

    // Active voices (stopped ones still fading out are not counted).
    size_t VoiceCount() const;

    // Adds the voices into `out` (which the caller has cleared) and moves them on.
    void Mix(std::span<float> out);
    // Moves the voices on by `frames` without making sound.
    void Advance(size_t frames);

private:
    struct Voice {
        VoiceId id = 0;
        ClipHandle clip;
        size_t position = 0;
        float gain = 1.0f;     // what the owner asked for
        float applied = 0.0f;  // what the last buffer ended at
        bool loop = false;
        bool paused = false;
        bool stopping = false;  // fading out, then removed
        bool finished = false;
    };

    Voice* FindVoice(VoiceId id);
    const Voice* FindVoice(VoiceId id) const;
    // Plays `frames` of the voice into out (or only moves it when out is empty), ramping the gain.
    void Render(Voice& voice, std::span<float> out, size_t frames, float targetGain);
    void RemoveSpent();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 1.0f;
};

}  // namespace engine
