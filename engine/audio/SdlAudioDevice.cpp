/*
 * Opens one output device and lets SDL_mixer's music hook pull sound from an AudioMixer on the
 * audio thread. Open starts the subsystem, opens the device and installs the hook; the destructor
 * undoes these in reverse. For each buffer, Feed turns bytes into frames and Fill mixes, limits
 * and writes them.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms: small enough to feel immediate, large enough to be safe
bool deviceOpen = false;

// Straight below the knee, then a smooth bend that never passes 1.
float Limit(float sample) {
    constexpr float kKnee = 0.85f;
    const float magnitude = std::fabs(sample);
    if (magnitude <= kKnee) return sample;
    // The bend leaves the knee with slope 1, so there is no kink: 1.15 gives 0.85 + 0.15 *
    // tanh(2), about 0.995.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
    return sample < 0.0f ? -bent : bent;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
    // Checked before SDL is touched, so a refused call has nothing to undo.
    if (deviceOpen) {
        Log::Warning("Audio: a sound device is already open; this world plays silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound system (") + SDL_GetError() + "); sounds are silent");
        return nullptr;
    }
    // The final 0 allows no format changes: SDL converts if the hardware differs, so Fill can rely
    // on stereo floats.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("Audio: no sound device opened (") + Mix_GetError() + "); sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    deviceOpen = true;
    // Hooked last, because the audio thread may call Feed at once with this pointer.
    Mix_HookMusic(&SdlAudioDevice::Feed, device.get());
    Log::Info(std::string("Audio: sound device open (") + SDL_GetCurrentAudioDriver() + ")");
    return device;
}

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer), mono_(kChunkFrames * 4) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Must come first: Feed uses mono_, which is freed after this body.
    Mix_HookMusic(nullptr, nullptr);  // waits for a running callback: SDL_mixer takes the audio lock
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void SdlAudioDevice::Feed(void* self, unsigned char* stream, int bytes) {
    // A frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(kChannels * sizeof(float));
    static_cast<SdlAudioDevice*>(self)->Fill(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Fill(float* stereo, int frames) {
    const size_t count = static_cast<size_t>(frames);
    if (mono_.size() < count) mono_.resize(count);  // only if the device asks for more than it said
    // Clears what the previous buffer left, before Mix gets the span.
    std::fill(mono_.begin(), mono_.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
    mixer_.Mix(std::span<float>(mono_.data(), count));
    for (size_t i = 0; i < count; ++i) {
        const float sample = Limit(mono_[i]);
        stereo[2 * i] = sample;
        stereo[2 * i + 1] = sample;
    }
    ++buffersMixed_;
}

}  // namespace engine
