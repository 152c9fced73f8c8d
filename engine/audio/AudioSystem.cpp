/*
 * Owns the mixer and the record for one World and runs the audio step at the start of each frame.
 * Without a device, BeginFrame turns game time into sample frames and advances the mixer; it then
 * checks the watched sources, so a clip that ran out in this step is noticed in the same frame.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

AudioOutput preferredOutput = AudioOutput::Silent;

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
    // The preference is read only here, so changing it affects Worlds whose audio system is
    // created later.
    if (preferredOutput == AudioOutput::Device) device_ = SdlAudioDevice::Open(mixer_);
    hook_ = world_.AddPhaseHook(FramePhase::Platform, [this] { BeginFrame(); });
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it must be gone before the members are.
    world_.RemovePhaseHook(hook_);
    device_.reset();
}

void AudioSystem::SetPreferredOutput(AudioOutput output) { preferredOutput = output; }
AudioOutput AudioSystem::PreferredOutput() { return preferredOutput; }

AudioOutput AudioSystem::output() const { return device_ ? AudioOutput::Device : AudioOutput::Silent; }

uint64_t AudioSystem::DeviceBuffersMixed() const { return device_ ? device_->BuffersMixed() : 0; }

void AudioSystem::SetMasterVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("Audio: master volume NaN ignored");
        return;
    }
    masterVolume_ = std::fmin(std::fmax(volume, 0.0f), 1.0f);
    ApplyMaster();
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMaster();
}

// Muting leaves masterVolume_ alone, so unmuting brings back the volume set before or during the
// mute.
void AudioSystem::ApplyMaster() { mixer_.SetMasterGain(muted_ ? 0.0f : masterVolume_); }

void AudioSystem::Watch(AudioSource& source) {
    // The flag keeps a source in the list once, however often it plays.
    if (source.watched_) return;
    source.watched_ = true;
    watched_.emplace_back(source);
}

void AudioSystem::BeginFrame() {
    if (!device_) {
        pendingFrames_ += static_cast<double>(world_.time().DeltaTime()) * AudioClip::kSampleRate;
        // The small allowance keeps a float delta of 1/60 s from falling a hair short of 735 frames.
        const double whole = std::floor(pendingFrames_ + 1e-3);
        // The fraction is carried over: 736.47 advances 736 and leaves 0.47. When the allowance
        // rounds up, as from 734.9995 to 735, the remainder is negative and is clamped to 0.
        pendingFrames_ = std::fmax(pendingFrames_ - whole, 0.0);
        if (whole > 0.0) mixer_.Advance(static_cast<size_t>(whole));
    }
    std::erase_if(watched_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        if (source == nullptr) return true;  // destroyed: its voices stopped when it was disabled
        if (source->CheckEnded()) return false;
        // Clearing the flag lets the next Play or PlayOneShot add the source again.
        source->watched_ = false;
        return true;
    });
}

}  // namespace engine
