#pragma once
// SdlAudioDevice: the speaker. Opens the sound device through SDL_mixer (44.1 kHz, float, stereo) and
// feeds it from an AudioMixer on SDL's audio thread: the mixer's mono stream goes to both channels,
// through a soft limiter so that many overlapping sounds bend instead of clipping.
//
// Rules:
// - Open() gives nullptr, with one log line saying why, when no device opens (no sound hardware, a
//   headless machine, a second device while one is open).
// - The mixer must outlive the device; destroying the device stops the audio thread before it returns.
// - Only one device is open at a time in the process.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioMixer;

class SdlAudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Output buffers the audio thread has filled so far.
    uint64_t BuffersMixed() const { return buffersMixed_.load(); }

private:
    explicit SdlAudioDevice(AudioMixer& mixer);
    static void Feed(void* self, unsigned char* stream, int bytes);
    void Fill(float* stereo, int frames);

    AudioMixer& mixer_;
    std::vector<float> mono_;
    std::atomic<uint64_t> buffersMixed_{0};
};

}  // namespace engine
