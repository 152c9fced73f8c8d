/*
 * Files each audio event under the source it came from and answers queries over the result. Add
 * creates a source's record at its first event and numbers it, and Of uses those numbers to pick
 * the newest record for a path. Totals are kept apart from the event list, which is trimmed when
 * full.
 */
#include "engine/audio/AudioRecord.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

uint64_t KeyOf(const AudioSource& source) {
    const ObjectId id = source.Id();
    // Generation goes in the high half and slot in the low: generation 2, slot 5 gives
    // 0x200000005. A reused slot therefore gets a record of its own.
    return (static_cast<uint64_t>(id.generation) << 32) | id.slot;
}

}  // namespace

// Searches only the events still kept, so it can return null although Count is above zero. The
// pointer is good until the next Add to this source, which may move or erase events.
const AudioEvent* SourceRecord::Last(AudioEventKind kind) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->kind == kind) return &*it;
    }
    return nullptr;
}

std::vector<std::string> SourceRecord::Clips() const {
    std::vector<std::string> clips;
    for (const AudioEvent& event : events_) {
        if (event.kind == AudioEventKind::Clip) clips.push_back(event.clip);
    }
    return clips;
}

std::vector<float> SourceRecord::Volumes() const {
    std::vector<float> volumes;
    for (const AudioEvent& event : events_) {
        if (event.kind == AudioEventKind::Volume) volumes.push_back(event.value);
    }
    return volumes;
}

std::vector<AudioEvent> SourceRecord::OneShots() const {
    std::vector<AudioEvent> shots;
    for (const AudioEvent& event : events_) {
        if (event.kind == AudioEventKind::OneShot) shots.push_back(event);
    }
    return shots;
}

const SourceRecord* AudioRecord::Of(const AudioSource& source) const {
    auto found = sources_.find(KeyOf(source));
    return found == sources_.end() ? nullptr : &found->second;
}

const SourceRecord* AudioRecord::Of(std::string_view objectPath) const {
    const SourceRecord* newest = nullptr;
    for (const auto& [key, record] : sources_) {
        if (record.object_ == objectPath && (newest == nullptr || record.sequence_ > newest->sequence_)) newest = &record;
    }
    return newest;
}

size_t AudioRecord::Count(AudioEventKind kind, std::string_view clip) const {
    size_t count = 0;
    for (const auto& [key, record] : sources_) {
        if (clip.empty()) {
            // The totals include events already trimmed, while the search by clip name below sees
            // only the kept ones.
            count += record.Count(kind);
            continue;
        }
        for (const AudioEvent& event : record.events_) {
            if (event.kind == kind && event.clip == clip) ++count;
        }
    }
    return count;
}

void AudioRecord::Add(const AudioSource& source, AudioEvent event) {
    SourceRecord& record = sources_[KeyOf(source)];
    // Sequence 0 marks a record just created by the lookup above. The object's path is taken now
    // and does not follow later renames or moves.
    if (record.sequence_ == 0) {
        record.sequence_ = nextSequence_++;
        record.object_ = source.gameObject().Path();
    }
    ++record.counts_[static_cast<size_t>(event.kind)];
    // Dropping half at once avoids shifting the whole list on every later event: at 20000 events
    // the oldest 10000 go, leaving 10001 after the push.
    if (record.events_.size() >= SourceRecord::kMaxEventsPerSource) {
        record.events_.erase(record.events_.begin(),
                             record.events_.begin() + static_cast<std::ptrdiff_t>(SourceRecord::kMaxEventsPerSource / 2));
    }
    record.events_.push_back(std::move(event));
}

}  // namespace engine
