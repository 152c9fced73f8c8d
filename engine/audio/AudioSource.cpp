/*
 * Turns a component's play, pause, volume and clip calls into voices of the World's mixer, and
 * notes them in the audio record. The source holds voice ids only: one for its own clip and one
 * per one-shot. Starting either puts the source on the system's watch list, whose check each frame
 * calls CheckEnded to notice voices that ran out. Until that check, playing_ can still be true for
 * a clip the mixer has finished.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    // Normally OnDisable has stopped everything already; this covers a source that never woke.
    if (system_ != nullptr) StopVoices();
}

// The system is looked up on first use and then kept. Code that may run before any use, such as
// ApplyGain and StopVoices, tests system_ for null instead of calling this.
AudioSystem& AudioSource::System() {
    if (system_ == nullptr) system_ = &world().GetSystem<AudioSystem>();
    return *system_;
}

AudioMixer& AudioSource::Mixer() { return System().mixer(); }

void AudioSource::Note(AudioEventKind kind, const ClipHandle& clip, float value) {
    AudioEvent event;
    event.kind = kind;
    if (clip) event.clip = clip->name();
    event.value = value;
    event.gameTime = world().time().GameTime();
    event.frame = world().time().FrameCount();
    System().Record().Add(*this, std::move(event));
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource ") + gameObject().Path() + ": " + what + " refused, the source is not active");
    return false;
}

void AudioSource::SetClip(ClipHandle clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // The clip is already replaced here, so both this event and the Stop below carry the new
    // clip's name. Only the source's own voice is stopped, not its one-shots.
    Note(AudioEventKind::Clip, clip_);
    if (playing_) {
        Mixer().Stop(voice_);
        voice_ = 0;
        playing_ = paused_ = false;
        Note(AudioEventKind::Stop, clip_);
    }
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_) Mixer().SetLoop(voice_, loop_);
    Note(AudioEventKind::Loop, clip_, loop_ ? 1.0f : 0.0f);
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("AudioSource " + gameObject().Path() + ": volume NaN ignored");
        return;
    }
    volume = std::fmin(std::fmax(volume, 0.0f), 1.0f);
    // Compared after clamping, so setting 1.7 on a source at volume 1 changes and records nothing.
    if (volume == volume_) return;
    volume_ = volume;
    ApplyGain();
    Note(AudioEventKind::Volume, clip_, volume_);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    ApplyGain();
    Note(AudioEventKind::Mute, clip_, mute_ ? 1.0f : 0.0f);
}

void AudioSource::ApplyGain() {
    if (system_ == nullptr) return;  // nothing has played yet
    if (playing_) system_->mixer().SetGain(voice_, GainFor(1.0f));
    // Each one-shot keeps its own scale: volume 0.5 and scale 0.4 give gain 0.2, and mute gives 0.
    for (const Shot& shot : shots_) system_->mixer().SetGain(shot.voice, GainFor(shot.scale));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() && enabled() && gameObject().activeInHierarchy()) {
        playWhenEnabled_ = true;  // made inside a build that has not ended: it wakes soon
        return;
    }
    if (!CanPlay("Play")) return;
    playWhenEnabled_ = false;
    if (!clip_) {
        Log::Warning("AudioSource " + gameObject().Path() + ": Play with no clip");
        return;
    }
    AudioMixer& mixer = Mixer();
    // A restart uses a new voice; the mixer can fade the old one out while the new one begins.
    if (playing_) mixer.Stop(voice_);
    voice_ = mixer.Start(clip_, GainFor(1.0f), loop_);
    playing_ = true;
    paused_ = false;
    System().Watch(*this);
    Note(AudioEventKind::Play, clip_);
}

// Records a Stop even when nothing was playing, unlike OnDisable. It also cancels a Play still
// waiting for the source to wake.
void AudioSource::Stop() {
    playWhenEnabled_ = false;
    StopVoices();
    Note(AudioEventKind::Stop, clip_);
}

bool AudioSource::StopVoices() {
    if (system_ == nullptr) return false;
    const bool sounding = playing_ || !shots_.empty();
    if (playing_) system_->mixer().Stop(voice_);
    for (const Shot& shot : shots_) system_->mixer().Stop(shot.voice);
    shots_.clear();
    voice_ = 0;
    playing_ = paused_ = false;
    return sounding;
}

void AudioSource::Pause() {
    // Only a playing clip of its own lets the source pause, so one-shots alone are not held.
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioMixer& mixer = Mixer();
    mixer.SetPaused(voice_, true);
    for (const Shot& shot : shots_) mixer.SetPaused(shot.voice, true);
    Note(AudioEventKind::Pause, clip_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioMixer& mixer = Mixer();
    mixer.SetPaused(voice_, false);
    for (const Shot& shot : shots_) mixer.SetPaused(shot.voice, false);
    Note(AudioEventKind::UnPause, clip_);
}

bool AudioSource::isPlaying() const {
    // The mixer is asked as well because playing_ is cleared only by the check at the start of a
    // frame, while the voice may have ended since.
    return playing_ && !paused_ && system_ != nullptr && system_->mixer().IsActive(voice_);
}

double AudioSource::time() const { return playing_ && system_ != nullptr ? system_->mixer().Position(voice_) : 0.0; }

void AudioSource::PlayOneShot(ClipHandle clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning("AudioSource " + gameObject().Path() + ": PlayOneShot with no clip");
        return;
    }
    // NaN becomes 0, a silent one-shot that is still started and recorded.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::fmin(std::fmax(volumeScale, 0.0f), 1.0f);
    // Pruning on each call keeps finished one-shots from piling up between frames.
    PruneShots();
    AudioMixer& mixer = Mixer();
    shots_.push_back({mixer.Start(clip, GainFor(scale), false), scale});
    // A one-shot begun on a paused source is held too and goes on with UnPause.
    if (paused_) mixer.SetPaused(shots_.back().voice, true);
    System().Watch(*this);
    Note(AudioEventKind::OneShot, clip, scale);
}

void AudioSource::PruneShots() {
    if (system_ == nullptr) return;
    std::erase_if(shots_, [this](const Shot& shot) { return !system_->mixer().IsActive(shot.voice); });
}

bool AudioSource::CheckEnded() {
    PruneShots();
    // A paused clip is skipped. If it reached its end while fading into the pause, Ended is
    // recorded at the first check after UnPause. The system_ pointer is set by then, because a
    // source is watched only through System().
    if (playing_ && !paused_ && !system_->mixer().IsActive(voice_)) {
        playing_ = false;
        voice_ = 0;
        Note(AudioEventKind::Ended, clip_);
    }
    return playing_ || !shots_.empty();
}

void AudioSource::OnEnable() {
    // A Play that was put off runs even without a clip, and then logs its warning; playOnAwake
    // without a clip stays quiet.
    if (playWhenEnabled_ || (playOnAwake_ && clip_)) Play();
}

void AudioSource::OnDisable() {
    playWhenEnabled_ = false;
    // StopVoices reports whether there was anything to stop, so disabling an idle source records
    // no event.
    if (StopVoices()) Note(AudioEventKind::Stop, clip_);
}

}  // namespace engine
