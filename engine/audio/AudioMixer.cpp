/*
 * Keeps the list of playing voices and moves them through their clips, either adding sound to a
 * buffer (Mix) or only passing time (Advance). Both go through Render and end with RemoveSpent,
 * which drops the voices marked finished. The setters change only a voice's wanted state; the
 * audible gain follows at the next Mix. The public methods take the mutex and the private helpers
 * rely on it being held.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::VoiceId AudioMixer::Start(ClipHandle clip, float gain, bool loop) {
    std::lock_guard lock(mutex_);
    Voice voice;
    // Ids count up from 1, so 0 never names a voice and callers can use it for none.
    voice.id = nextId_++;
    voice.clip = std::move(clip);
    voice.gain = gain;
    voice.loop = loop;
    // A clip starts at full gain: clips begin at silence, so there is nothing to ramp over.
    voice.applied = gain * master_;
    voice.finished = !voice.clip || voice.clip->frameCount() == 0;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindVoice(id)) voice->stopping = true;
}

void AudioMixer::SetGain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindVoice(id)) voice->gain = gain;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindVoice(id)) voice->loop = loop;
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindVoice(id)) voice->paused = paused;
}

bool AudioMixer::IsActive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(id);
    return voice != nullptr && !voice->stopping && !voice->finished;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(id);
    if (voice == nullptr || voice->stopping || voice->finished) return 0.0;
    return static_cast<double>(voice->position) / AudioClip::kSampleRate;
}

void AudioMixer::SetMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    master_ = gain;
}

float AudioMixer::masterGain() const {
    std::lock_guard lock(mutex_);
    return master_;
}

size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping && !v.finished; }));
}

void AudioMixer::Mix(std::span<float> out) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // Stop and pause are both a ramp to zero. The master gain is read here, so a change to it
        // reaches voices already playing.
        const float target = voice.stopping || voice.paused ? 0.0f : voice.gain * master_;
        if (voice.paused && voice.applied == 0.0f) continue;  // faded out: holds its place
        Render(voice, out, out.size(), target);
        if (voice.stopping) voice.finished = true;  // its fade-out buffer is done
    }
    RemoveSpent();
}

void AudioMixer::Advance(size_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // With no sound to fade, a stopped voice ends at once. This comes before the paused test
        // so that a stopped voice is removed even while paused.
        if (voice.stopping) voice.finished = true;
        if (voice.paused || voice.finished) continue;
        Render(voice, {}, frames, voice.gain * master_);
    }
    RemoveSpent();
}

void AudioMixer::Render(Voice& voice, std::span<float> out, size_t frames, float targetGain) {
    const std::span<const float> samples = voice.clip->samples();
    const size_t length = samples.size();
    if (out.empty()) {
        // Only time passes: no sound to make, just find where the voice ends up.
        const size_t end = voice.position + frames;
        if (end < length) {
            voice.position = end;
        } else if (voice.loop) {
            // The remainder handles several loops in one step: length 100, position 90 and 250
            // frames give end 340, so the voice lands on 40.
            voice.position = end % length;
        } else {
            voice.finished = true;
        }
        voice.applied = targetGain;
        return;
    }
    const float start = voice.applied;
    const float step = (targetGain - start) / static_cast<float>(frames);
    for (size_t i = 0; i < frames; ++i) {
        // Adding keeps what earlier voices wrote. Using i + 1 makes the last frame reach the
        // target: from gain 1 to 0 over 4 frames the factors are 0.75, 0.5, 0.25 and 0, and the
        // next buffer goes on from there.
        out[i] += samples[voice.position] * (start + step * static_cast<float>(i + 1));
        if (++voice.position == length) {
            if (!voice.loop) {
                voice.finished = true;
                break;
            }
            voice.position = 0;
        }
    }
    voice.applied = targetGain;
}

void AudioMixer::RemoveSpent() {
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

// The mutex is not recursive, so this must not lock it again. The pointer holds only while the
// caller keeps the lock, since Start and RemoveSpent can move the voices in memory.
AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
    for (Voice& voice : voices_) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
    for (const Voice& voice : voices_) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

}  // namespace engine
