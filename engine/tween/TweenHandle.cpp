/*
 * Turns calls on a handle into changes to the tween's record or requests to its TweenManager.
 * Calls reach the record through Record, which gives null once the tween has ended; options then
 * change nothing but still return the handle, so a chain carries on. Simple options write the
 * record directly, while killing, pausing and placing tweens in a timeline go to the manager.
 * Sequence building uses the same record, adding items and extending its timeline.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Seconds.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using detail::kNoSlot;

detail::TweenRecord* TweenHandle::Record() const {
    // Liveness first: a dead id means the manager may be gone too.
    if (manager_ == nullptr || !Liveness::IsAlive(id_)) return nullptr;
    // The pointer is looked up afresh on each call and never stored in the handle, because the
    // record can go away when the tween ends.
    return manager_->Find(slot_, id_);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (detail::TweenRecord* record = Record()) {
        // Tested at run time because a SequenceHandle is also a TweenHandle and can reach this
        // method.
        if (record->isSequence) {
            Log::Warning("Tween: SetEase does not apply to a sequence; ignored");
        } else {
            record->ease = ease;
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (detail::TweenRecord* record = Record()) {
        // A delay within kTimeTolerance counts as none below, and a tween that has already
        // advanced keeps its start value.
        record->delay = detail::CheckedSeconds(seconds, "a delay");
        // Not run yet: the start value read at creation gives way to the one read when the delay ends.
        if (record->elapsed == 0.0 && record->delay > kTimeTolerance) record->started = false;
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (detail::TweenRecord* record = Record()) {
        // 0 and anything below -1, such as -3, become a single play; -1 passes through to the next
        // check.
        if (loops == 0 || loops < -1) {
            Log::Warning("Tween: loops must be -1 (endless) or at least 1; playing once");
            loops = 1;
        }
        // A parent slot means the tween already sits in a sequence, whose timeline needs an end
        // for each tween. The check depends on call order: it sees only tweens placed before
        // SetLoops is called.
        if (loops == -1 && record->parent != kNoSlot) {
            Log::Warning("Tween: endless loops inside a sequence play once");
            loops = 1;
        }
        record->loops = loops;
        record->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (detail::TweenRecord* record = Record()) {
        if (record->isSequence) {
            Log::Warning("Tween: SetRelative does not apply to a sequence; ignored");
        } else {
            record->relative = relative;
            // Once started, the start value has been read, so the end has to be worked out again
            // under the new setting. Before that, storing the flag is enough.
            if (record->started) manager_->ResolveEnd(*record);
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    if (detail::TweenRecord* record = Record()) record->name = std::move(id);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(UpdateMode mode) const {
    if (detail::TweenRecord* record = Record()) record->updateMode = mode;
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    // Replaces an earlier callback rather than adding to it. On an ended tween the new one is
    // simply dropped.
    if (detail::TweenRecord* record = Record()) record->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (detail::TweenRecord* record = Record()) record->onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const detail::TweenRecord* record = Record();
    // An ended tween also reads as not playing, so false alone does not tell paused from ended;
    // IsActive does.
    return record != nullptr && !record->paused;
}

void TweenHandle::Kill(bool complete) const {
    if (detail::TweenRecord* record = Record()) manager_->Kill(*record, complete);
}

void TweenHandle::Complete() const { Kill(true); }

void TweenHandle::Pause() const {
    if (detail::TweenRecord* record = Record()) manager_->Pause(*record);
}

void TweenHandle::Play() const {
    if (detail::TweenRecord* record = Record()) manager_->Play(*record);
}

// --- sequences ------------------------------------------------------------------------------------

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    // The position is the timeline's length before this tween is added, so successive appends play
    // one after another.
    if (detail::TweenRecord* record = Record()) manager_->Place(*record, tween, manager_->TimelineLength(*record));
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    // Uses the time of the last placement, not the timeline's end: with a 2 s tween appended at 0
    // and a second appended at 2, a joined tween also starts at 2.
    if (detail::TweenRecord* record = Record()) manager_->Place(*record, tween, record->lastInsertAt);
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, TweenHandle tween) const {
    if (detail::TweenRecord* record = Record()) {
        manager_->Place(*record, tween, detail::CheckedSeconds(atSeconds, "an insert time"));
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (detail::TweenRecord* record = Record(); record != nullptr && manager_->CanEdit(*record)) {
        // An interval adds no item; it only moves the end. With a length of 1.5, an interval of
        // 0.5 sets the end to 2.0. lastInsertAt is left alone, so a following Join still lines up
        // with the tween before the interval.
        record->timelineEnd = manager_->TimelineLength(*record) + detail::CheckedSeconds(seconds, "an interval");
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (detail::TweenRecord* record = Record(); record != nullptr && manager_->CanEdit(*record)) {
        // kNoSlot marks an item that carries a callback and no tween.
        record->items.push_back({manager_->TimelineLength(*record), kNoSlot, std::move(callback), false});
    }
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (detail::TweenRecord* record = Record(); record != nullptr && manager_->CanEdit(*record)) {
        const double at = detail::CheckedSeconds(atSeconds, "an insert time");
        // Items are added in call order, not time order: a callback inserted at 0.5 can stand
        // behind one at 2.0. Code that walks the list cannot take it as sorted at this point.
        record->items.push_back({at, kNoSlot, std::move(callback), false});
    }
    return *this;
}

double SequenceHandle::Duration() const {
    const detail::TweenRecord* record = Record();
    // Measured from the timeline as built so far, so the result can grow while the sequence is
    // still being put together.
    return record != nullptr ? manager_->TimelineLength(*record) : 0.0;
}

}  // namespace engine
