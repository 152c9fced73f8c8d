#pragma once
// AudioSystem: the World's sound output, the master volume switch and the record of what every
// AudioSource was asked to do.
//
// Output: with AudioOutput::Device the system opens the sound device (SdlAudioDevice) and voices are
// mixed on the audio thread in real time; when no device opens, or with AudioOutput::Silent, nothing
// is heard but every source keeps the same state: a clip "plays" until its length has passed in game
// time. Which output a new World asks for is a process-wide choice, Silent unless the program asks
// for Device, so tests and headless runs never make noise.
//
// Frame phase: Platform, the start of each frame. There the silent output moves voices on by the
// frame's game delta (so a clip started in frame N at game time t reads !isPlaying from the first
// frame whose game time reaches t + length), and sources whose clip ran out record Ended. Volume,
// mute and master changes apply at once; the device ramps them over its next buffer.

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSource;
class SdlAudioDevice;

enum class AudioOutput { Silent, Device };

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static void SetPreferredOutput(AudioOutput output);
    static AudioOutput PreferredOutput();
    // What this World got: Device only when the device opened.
    AudioOutput output() const;

    // Master volume in [0, 1] and a master mute, over every source of the World.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    AudioRecord& Record() { return record_; }
    const AudioRecord& Record() const { return record_; }
    // Voices sounding now, one-shots included.
    size_t VoiceCount() const { return mixer_.VoiceCount(); }
    // The device's count of mixed output buffers (0 without a device).
    uint64_t DeviceBuffersMixed() const;

private:
    friend class AudioSource;
    AudioMixer& mixer() { return mixer_; }
    void Watch(AudioSource& source);
    void BeginFrame();
    void ApplyMaster();

    World& world_;
    AudioMixer mixer_;
    std::unique_ptr<SdlAudioDevice> device_;  // after mixer_: stops feeding before the mixer goes
    AudioRecord record_;
    std::vector<Ref<AudioSource>> watched_;   // sources with something playing
    World::HookId hook_ = 0;
    double pendingFrames_ = 0.0;  // silent output: game time not yet turned into whole frames
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
