#pragma once
// AudioRecord: what every audio source of a World was asked to do, in order, for tests and headless
// runs (kept whichever output plays the sound). One SourceRecord per source, kept after the source is
// destroyed.
//
// What is recorded, per source:
//   Play, Stop, Pause, UnPause   with the source's clip at the time
//   Ended                        a non-looping clip ran out (noticed at the start of the next frame)
//   Clip                         the clip was changed (clip "" for none)
//   Volume, Loop, Mute           the value changed (value = the new volume, or 1 / 0)
//   OneShot                      a one-shot began (clip, value = its volume scale)
// A source that is disabled, deactivated or destroyed while playing records a Stop.
// Each source keeps its newest kMaxEventsPerSource events; counts go on past that.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

enum class AudioEventKind { Play, Stop, Pause, UnPause, Ended, Clip, Volume, Loop, Mute, OneShot };
inline constexpr size_t kAudioEventKindCount = 10;

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;
    float value = 0.0f;
    double gameTime = 0.0;
    uint64_t frame = 0;
};

class SourceRecord {
public:
    static constexpr size_t kMaxEventsPerSource = 20000;

    const std::string& object() const { return object_; }  // path of the source's object
    const std::vector<AudioEvent>& events() const { return events_; }
    size_t Count(AudioEventKind kind) const { return counts_[static_cast<size_t>(kind)]; }
    const AudioEvent* Last(AudioEventKind kind) const;
    // Every clip set, every volume set and every one-shot, in order.
    std::vector<std::string> Clips() const;
    std::vector<float> Volumes() const;
    std::vector<AudioEvent> OneShots() const;

private:
    friend class AudioRecord;
    std::string object_;
    uint64_t sequence_ = 0;  // order of first appearance
    std::vector<AudioEvent> events_;
    std::array<size_t, kAudioEventKindCount> counts_{};
};

class AudioRecord {
public:
    const SourceRecord* Of(const AudioSource& source) const;
    // The source whose object had this path and that was recorded first most recently.
    const SourceRecord* Of(std::string_view objectPath) const;
    // Events of this kind (and clip, when given) over every source.
    size_t Count(AudioEventKind kind, std::string_view clip = {}) const;
    size_t SourceCount() const { return sources_.size(); }
    void Clear() { sources_.clear(); }

    // Called by AudioSource.
    void Add(const AudioSource& source, AudioEvent event);

private:
    std::map<uint64_t, SourceRecord> sources_;  // by the source's identity, which is never reused
    uint64_t nextSequence_ = 1;
};

}  // namespace engine
