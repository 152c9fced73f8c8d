#pragma once
// AudioSource: a component that plays clips. Its own clip plays with Play (once, or looping) and is
// what isPlaying reports on; PlayOneShot plays any clip on top, overlapping, without touching the
// source's own clip or state.
//
// Rules:
// - Play starts the clip from its beginning (restarting it if it plays). It needs a clip and an active,
//   enabled source; otherwise it logs and does nothing. A source whose object is still being built
//   (a scene or template builder calling Play) starts playing as it wakes.
// - isPlaying is true from Play until Stop, Pause, or the end of a non-looping clip. Without a sound
//   device the clip "ends" once its length has passed in game time.
// - Stop ends the source's clip and its one-shots. Pause holds the clip (and one-shots) in place;
//   UnPause goes on from there.
// - SetClip to a different clip while playing stops the source.
// - volume is clamped to [0, 1]; changes reach the speaker ramped over one output buffer, so a game
//   routine that fades by setting volume every frame sounds smooth. mute silences the source without
//   stopping it. One-shots follow the source's volume and mute, times their own scale.
// - Disabling the source, deactivating its object or destroying it stops everything it plays.
// - playOnAwake (off by default) plays the clip each time the source becomes enabled.
// - Everything is recorded in the World's AudioRecord (AudioSystem::Record()).

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const ClipHandle& clip() const { return clip_; }
    void SetClip(ClipHandle clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the source's own clip (0 when it is not playing).
    double time() const;

    void PlayOneShot(ClipHandle clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Shot {
        AudioMixer::VoiceId voice = 0;
        float scale = 1.0f;
    };

    AudioSystem& System();
    AudioMixer& Mixer();
    bool CanPlay(const char* what) const;
    float GainFor(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyGain();
    void PruneShots();
    // Stops every voice; returns whether anything was sounding or held.
    bool StopVoices();
    void Note(AudioEventKind kind, const ClipHandle& clip, float value = 0.0f);
    // Called at the start of each frame while watched: notices a clip that ran out. Returns whether
    // the source still has something playing.
    bool CheckEnded();

    ClipHandle clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;

    bool playing_ = false;
    bool paused_ = false;
    bool playWhenEnabled_ = false;
    bool watched_ = false;
    AudioMixer::VoiceId voice_ = 0;
    std::vector<Shot> shots_;
    AudioSystem* system_ = nullptr;  // the World's; it outlives every component
};

}  // namespace engine
