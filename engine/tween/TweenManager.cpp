/*
 * Runs tweens and sequences from one phase hook: Advance adds the clock delta to each record that
 * runs on its own, then steps it as a tween or as a sequence whose playhead drives its children.
 * Records sit in a pool and are found by slot plus id, so a handle to an earlier use of a slot
 * finds nothing. A value is written by reading the start once, resolving the end from it, then
 * blending by the eased share of the current loop. Ending takes two steps: End marks the record
 * and queues its slot, and ReleaseEnded recycles it once the frame's pass is over.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Seconds.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using detail::kNoSlot;
using detail::TweenState;

namespace {

// One name for the four value types, so the generic lambda in WriteShare picks its blend by
// overload. The float form does not clamp: 10 to 20 at share 1.1 gives 21.
float LerpValue(float from, float to, float share) { return from + (to - from) * share; }
Vector2 LerpValue(Vector2 from, Vector2 to, float share) { return Vector2::Lerp(from, to, share); }
Vector3 LerpValue(Vector3 from, Vector3 to, float share) { return Vector3::Lerp(from, to, share); }
Color LerpValue(const Color& from, const Color& to, float share) { return Color::Lerp(from, to, share); }

// Resolves relative ends, component by component; for a colour the alpha is added too.
float AddValue(float a, float b) { return a + b; }
Vector2 AddValue(Vector2 a, Vector2 b) { return a + b; }
Vector3 AddValue(Vector3 a, Vector3 b) { return a + b; }
Color AddValue(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// The turn from `from` to `to` degrees the shortest way round, in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of its first argument, so the result lies within one turn either way and
    // a single correction is enough. From 350 to 10 gives -340, then 20; from 10 to 350 gives 340,
    // then -20. Exactly -180 becomes 180.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

// Loops count from 0, so the odd ones are the backward half of a yoyo. The index stays a double
// because an endless tween's loop count has no bound.
bool IsOddLoop(double loop) { return std::fmod(loop, 2.0) >= 1.0; }

// Runs `work` on the property channel a tween drives; a sequence drives none, so nothing runs.
template <class Work>
void ForChannel(detail::TweenProperty& property, const Work& work) {
    std::visit(
        [&work](auto& channel) {
            // The discarded branch keeps `work` from being instantiated for monostate, which has
            // no start, get or set.
            if constexpr (!std::is_same_v<std::decay_t<decltype(channel)>, std::monostate>) work(channel);
        },
        property);
}

}  // namespace

namespace detail {

// Negative, infinite and NaN inputs become 0 with a warning. The isfinite test is what catches
// NaN, since NaN compares false with everything.
double CheckedSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning(std::string("Tween: ") + what + " must be a finite number of seconds, at least 0; using 0");
        return 0.0;
    }
    return DecimalSeconds(seconds);
}

}  // namespace detail

// The clocks are sampled here so that the first Advance measures only the time since this manager
// was made, not since the World's clocks began.
TweenManager::TweenManager(World& world)
    : world_(world), lastGameTime_(world.time().GameTime()), lastUnscaledTime_(world.time().UnscaledTime()) {
    hookId_ = world.AddPhaseHook(FramePhase::Tweens, [this] { Advance(); });
}

TweenManager::~TweenManager() {
    // The hook captures `this`, so it has to be gone before the members are destroyed.
    world_.RemovePhaseHook(hookId_);
    for (const auto& record : records_) {
        if (record->state != TweenState::Free) Liveness::Release(record->id);
    }
}

// --- making and ending ----------------------------------------------------------------------------

TweenManager::Record& TweenManager::Acquire(Object* target, bool isSequence) {
    uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.push_back(std::make_unique<Record>());
    }
    Record& record = *records_[slot];
    // Fields are set one by one so that the pooled name and item buffers keep their capacity.
    record.id = Liveness::Acquire();
    record.slot = slot;
    // Slots are reused, so pool position says nothing about age; the serial is what
    // ForEachMatching sorts by.
    record.serial = nextSerial_++;
    record.state = TweenState::Running;
    record.isSequence = isSequence;
    // Kept apart from the reference so that TargetAlive can tell a record made without a target
    // from one whose target has died.
    record.hasTarget = target != nullptr;
    record.target = Ref<Object>(target);
    record.parent = kNoSlot;
    record.name.clear();
    record.duration = 0.0f;
    record.delay = 0.0f;
    record.loops = 1;
    record.loopType = LoopType::Restart;
    record.updateMode = UpdateMode::Game;
    record.ease = kDefaultEase;
    record.createdFrame = world_.time().FrameCount();
    record.elapsed = 0.0;
    record.paused = false;
    record.relative = false;
    record.angular = false;
    record.started = false;
    record.items.clear();
    record.timelineEnd = 0.0;
    record.lastInsertAt = 0.0;
    record.loopIndex = 0;
    record.begun = false;
    // The property and callbacks are not reset above because Free has already emptied them for a
    // reused record.
    ++running_;
    order_.push_back(slot);
    return record;
}

// The requested end goes into the channel's `to`; its `start` and `end` stay blank until ReadStart
// fills them. If the getter throws there, Guarded ends the record, and the handle returned is
// already inactive.
template <TweenValue T>
TweenHandle TweenManager::To(Object& target, std::function<T()> get, std::function<void(T)> set, T end,
                             float seconds) {
    if (!get || !set) {
        Log::Error("Tween: a tween needs both a getter and a setter; none made");
        return {};
    }
    if (!target.IsAlive()) {
        Log::Warning("Tween: the target is already destroyed; no tween made");
        return {};
    }
    Record& record = Acquire(&target, false);
    record.property = detail::TweenChannel<T>{std::move(get), std::move(set), end, {}, {}};
    record.duration = detail::CheckedSeconds(seconds, "a tween's duration");
    TweenHandle handle(this, record.slot, record.id);
    Guarded(record, [&] { ReadStart(record); });
    return handle;
}

// The template's body is in this source file, so the four types TweenValue admits are instantiated
// here for callers elsewhere.
template TweenHandle TweenManager::To<float>(Object&, std::function<float()>, std::function<void(float)>, float,
                                             float);
template TweenHandle TweenManager::To<Vector2>(Object&, std::function<Vector2()>, std::function<void(Vector2)>,
                                               Vector2, float);
template TweenHandle TweenManager::To<Vector3>(Object&, std::function<Vector3()>, std::function<void(Vector3)>,
                                               Vector3, float);
template TweenHandle TweenManager::To<Color>(Object&, std::function<Color()>, std::function<void(Color)>, Color,
                                             float);

TweenHandle TweenManager::ToAngle(Object& target, std::function<float()> get, std::function<void(float)> set,
                                  float end, float seconds) {
    TweenHandle handle = To<float>(target, std::move(get), std::move(set), end, seconds);
    // Null when To refused the tween or its getter threw.
    if (Record* record = handle.Record()) {
        record->angular = true;
        // To resolved the end before the angular flag was set, so it is resolved again: from 350
        // to 10 the end was 10 and now becomes 370.
        ResolveEnd(*record);
    }
    return handle;
}

SequenceHandle TweenManager::Sequence(Object* target) {
    if (target != nullptr && !target->IsAlive()) {
        Log::Warning("Tween: the sequence's target is already destroyed; no sequence made");
        return {};
    }
    Record& record = Acquire(target, true);
    return SequenceHandle(this, record.slot, record.id);
}

// A tween whose target has died ends here if the frame has not ended it yet: from the target's death
// on, its handle reads inactive.
TweenManager::Record* TweenManager::Find(uint32_t slot, ObjectId id) {
    if (!Liveness::IsAlive(id) || slot >= records_.size()) return nullptr;
    Record* record = records_[slot].get();
    // The id has to match as well as be alive, because the slot may since have been given to
    // another record.
    if (record->id != id || record->state != TweenState::Running) return nullptr;
    if (!TargetAlive(*record)) {
        End(*record, false);
        return nullptr;
    }
    return record;
}

// The record stays in place (callbacks included) until the next release, so a callback that ends its
// own tween, or runs while that tween ends, never sees its storage go.
void TweenManager::End(Record& record, bool runCompletion) {
    // Makes ending idempotent: a callback may end a record that its caller then ends again, and
    // the count and the ended_ queue must take each record once.
    if (record.state != TweenState::Running) return;
    record.state = TweenState::Ended;
    Liveness::Release(record.id);
    --running_;
    ended_.push_back(record.slot);
    if (record.isSequence) {
        for (const detail::SequenceItem& item : record.items) {
            // Children end with their sequence but without their own completion callbacks.
            if (item.tween != kNoSlot) End(*records_[item.tween], false);
        }
    }
    // Runs last, when the record is already marked as ended, so a completion that kills its own
    // tween does nothing further.
    if (runCompletion && record.onComplete && TargetAlive(record)) Invoke(record.onComplete, "completion");
}

// With `complete`, the final value is written before the completion callback runs, so the callback
// sees the property at its end. A dead target gets neither the write nor the callback.
void TweenManager::Kill(Record& record, bool complete) {
    if (!complete || !TargetAlive(record)) {
        End(record, false);
        return;
    }
    Guarded(record, [&] {
        if (record.isSequence) {
            CompleteSequence(record);
        } else {
            WriteFinal(record);
        }
    });
    // If a setter threw above, Guarded has already ended the record; this call then returns at
    // once and no completion runs.
    End(record, true);
}

void TweenManager::Pause(Record& record) {
    if (record.paused) return;
    record.paused = true;
    // Paused before it ever ran: it starts (and reads its start value) when it is played.
    if (!record.isSequence && record.parent == kNoSlot && record.elapsed == 0.0) record.started = false;
}

void TweenManager::Play(Record& record) {
    if (!record.paused) return;
    record.paused = false;
    // The start is read here only when the delay is already over; otherwise WriteAt reads it when
    // the delay runs out. A child is left alone, since its start is read when the playhead reaches
    // it.
    if (!record.isSequence && !record.started && record.parent == kNoSlot &&
        record.elapsed >= record.delay - kTimeTolerance) {
        Guarded(record, [&] { ReadStart(record); });
    }
}

template <class Match, class Action>
void TweenManager::ForEachMatching(const Match& match, const Action& action) {
    // Collected first, then acted on in creation order: completions may make or end tweens meanwhile.
    std::vector<Record*> matches;
    for (const auto& record : records_) {
        if (record->state == TweenState::Running && match(*record)) matches.push_back(record.get());
    }
    std::sort(matches.begin(), matches.end(), [](const Record* a, const Record* b) { return a->serial < b->serial; });
    // Slots are only reused after a Tweens phase, so each record is still the one found; it may have ended.
    for (Record* record : matches) {
        if (record->state == TweenState::Running) action(*record);
    }
}

void TweenManager::KillTarget(const Object& target, bool complete) {
    const auto* object = dynamic_cast<const GameObject*>(&target);
    ForEachMatching(
        [&](const Record& record) {
            const Object* driven = record.target.Get();
            if (driven == nullptr) return false;
            // An exact match covers any kind of target; the component test below applies only when
            // the target passed in is a GameObject.
            if (driven == &target) return true;
            const auto* component = dynamic_cast<const Component*>(driven);
            return object != nullptr && component != nullptr && &component->gameObject() == object;
        },
        [&](Record& record) { Kill(record, complete); });
}

void TweenManager::KillId(std::string_view id, bool complete) {
    ForEachMatching([&](const Record& record) { return record.name == id; },
                    [&](Record& record) { Kill(record, complete); });
}

// Children are matched too. One made before its sequence is killed on its own first; one made
// after it has already been ended by the sequence and is skipped.
void TweenManager::KillAll(bool complete) {
    ForEachMatching([](const Record&) { return true; }, [&](Record& record) { Kill(record, complete); });
}

void TweenManager::PlayId(std::string_view id) {
    ForEachMatching([&](const Record& record) { return record.name == id; }, [&](Record& record) { Play(record); });
}

void TweenManager::PauseId(std::string_view id) {
    ForEachMatching([&](const Record& record) { return record.name == id; }, [&](Record& record) { Pause(record); });
}

void TweenManager::ReleaseEnded() {
    if (ended_.empty()) return;
    // Drops ended records and those that have moved into a sequence. This must come before any
    // slot is freed: a slot reused while its old entry remained would be listed twice and advance
    // twice a frame.
    std::erase_if(order_, [this](uint32_t slot) {
        const Record& record = *records_[slot];
        return record.state != TweenState::Running || record.parent != kNoSlot;
    });
    // Records that end during the loop land in the emptied ended_ and wait for the next release,
    // so the list being walked does not change. Swapping also keeps both buffers' capacity.
    releasing_.swap(ended_);
    for (uint32_t slot : releasing_) {
        Record& record = *records_[slot];
        if (record.state != TweenState::Ended) continue;  // freed with its sequence already
        if (record.parent != kNoSlot) {
            // Inside a sequence that may still play: the slot goes with the sequence, the callbacks now.
            record.property = std::monostate{};
            record.onUpdate = nullptr;
            record.onComplete = nullptr;
            continue;
        }
        Free(record);
    }
    releasing_.clear();
}

// The recursion is one level deep, because Place refuses to put a sequence inside a sequence.
void TweenManager::Free(Record& record) {
    for (detail::SequenceItem& item : record.items) {
        if (item.tween != kNoSlot) Free(*records_[item.tween]);
    }
    record.items.clear();
    record.property = std::monostate{};
    record.onUpdate = nullptr;
    record.onComplete = nullptr;
    record.target.Reset();
    record.state = TweenState::Free;
    record.parent = kNoSlot;
    // Pushed last, so a tween made while the old callbacks are being destroyed cannot be given
    // this half-cleared slot.
    freeSlots_.push_back(record.slot);
}

// A getter, setter or callback that throws ends its tween with a log line; nothing escapes.
template <class Work>
void TweenManager::Guarded(Record& record, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string("Tween: an exception ended a tween: ") + error.what());
        End(record, false);
    } catch (...) {
        Log::Error("Tween: an exception ended a tween");
        End(record, false);
    }
}

// Unlike Guarded, this does not end the tween: a throwing update callback is logged and the tween
// carries on.
void TweenManager::Invoke(const std::function<void()>& callback, const char* what) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("Tween: an exception escaped a ") + what + " callback: " + error.what());
    } catch (...) {
        Log::Error(std::string("Tween: an exception escaped a ") + what + " callback");
    }
}

bool TweenManager::TargetAlive(const Record& record) const { return !record.hasTarget || record.target; }

// --- the frame ------------------------------------------------------------------------------------

void TweenManager::Advance() {
    const TimeState& time = world_.time();
    // Deltas from the double clocks, not the float frame deltas, so elapsed times track game time.
    const double gameDelta = time.GameTime() - lastGameTime_;
    const double realDelta = time.UnscaledTime() - lastUnscaledTime_;
    // Moved forward every phase whether or not a tween is paused, so time spent paused is not
    // caught up after Play.
    lastGameTime_ = time.GameTime();
    lastUnscaledTime_ = time.UnscaledTime();
    const uint64_t frame = time.FrameCount();

    const size_t count = order_.size();  // tweens made during this pass first advance next frame
    // Indexed rather than iterated, because a callback that makes a tween appends to order_ and
    // may reallocate it.
    for (size_t i = 0; i < count; ++i) {
        Record& record = *records_[order_[i]];
        if (record.state != TweenState::Running || record.parent != kNoSlot || record.paused) continue;
        // This frame's delta includes time from before the tween existed, so counting starts with
        // the next frame.
        if (record.createdFrame == frame) continue;
        if (!TargetAlive(record)) {
            End(record, false);
            continue;
        }
        record.elapsed += record.updateMode == UpdateMode::Real ? realDelta : gameDelta;
        Guarded(record, [&] {
            if (record.isSequence) {
                StepSequence(record);
            } else {
                StepTween(record);
            }
        });
    }
    // Runs after the loop, so no slot named in order_ is recycled while the pass is still using
    // it.
    ReleaseEnded();
}

void TweenManager::StepTween(Record& tween) {
    if (!WriteAt(tween, tween.elapsed)) return;
    if (tween.onUpdate && TargetAlive(tween)) Invoke(tween.onUpdate, "update");
    // Length is infinite for an endless tween, so the test never passes for one. If the update
    // callback already killed the tween, End does nothing and completion is not run.
    if (tween.elapsed >= Length(tween) - kTimeTolerance) End(tween, true);
}

// --- values ---------------------------------------------------------------------------------------

void TweenManager::ReadStart(Record& tween) {
    ForChannel(tween.property, [](auto& channel) { channel.start = channel.get(); });
    // Set only once the getter has returned; the end is resolved next because a relative or
    // angular end depends on the start.
    tween.started = true;
    ResolveEnd(tween);
}

void TweenManager::ResolveEnd(Record& tween) {
    ForChannel(tween.property, [&tween](auto& channel) {
        // A relative end of 3 from a start of 5 resolves to 8; an absolute one stays 3.
        channel.end = tween.relative ? AddValue(channel.start, channel.to) : channel.to;
        if constexpr (std::is_same_v<std::decay_t<decltype(channel)>, detail::TweenChannel<float>>) {
            if (tween.angular && !tween.relative) channel.end = channel.start + ShortestTurn(channel.start, channel.to);
        }
    });
}

void TweenManager::WriteShare(Record& tween, float share) {
    ForChannel(tween.property, [share](auto& channel) { channel.set(LerpValue(channel.start, channel.end, share)); });
}

// Writes the value the tween has `elapsed` seconds (delay included) after it began; false while the
// delay runs. The start value is read the first time the delay is over.
bool TweenManager::WriteAt(Record& tween, double elapsed) {
    if (elapsed < tween.delay - kTimeTolerance) return false;
    if (!tween.started) ReadStart(tween);
    // The tolerance lets a tween begin slightly before its delay is over, which would otherwise
    // give a negative time and a loop index of -1.
    const double t = std::max(0.0, elapsed - tween.delay);
    const double duration = tween.duration;
    const int plays = PlayCount(tween, duration);
    // A zero duration goes straight to the final value, which also keeps the divisions below away
    // from zero. With a duration of 2 and 3 loops, the final value is written from 6 seconds on.
    if (duration <= 0.0 || (plays > 0 && t >= plays * duration - kTimeTolerance)) {
        WriteFinal(tween);
        return true;
    }
    const double loop = std::floor(t / duration);
    // The loop's start is subtracted in double before narrowing, so progress stays precise in a
    // long run. For a yoyo with delay 1 and duration 2, elapsed 4.5 gives t 3.5, loop 1 and
    // progress 0.75; the loop runs backward, so the ease receives 0.25.
    const auto progress = static_cast<float>((t - loop * duration) / duration);
    const bool backward = tween.loopType == LoopType::Yoyo && IsOddLoop(loop);
    WriteShare(tween, EaseValue(tween.ease, backward ? 1.0f - progress : progress));
    return true;
}

// The exact value the final loop ends on (for an endless tween, the current loop): the end value, or
// the start value after a backward yoyo loop.
void TweenManager::WriteFinal(Record& tween) {
    // A kill with completion can arrive during the delay, before the start was read.
    if (!tween.started) ReadStart(tween);
    const double duration = tween.duration;
    const int plays = PlayCount(tween, duration);
    double lastLoop = plays - 1;
    // PlayCount returns -1 only for a positive duration, so this never divides by zero.
    if (plays < 0) lastLoop = std::floor(std::max(0.0, tween.elapsed - tween.delay) / duration);
    const bool backward = tween.loopType == LoopType::Yoyo && IsOddLoop(lastLoop);
    ForChannel(tween.property, [backward](auto& channel) { channel.set(backward ? channel.start : channel.end); });
}

// --- sequences ------------------------------------------------------------------------------------

bool TweenManager::CanEdit(const Record& sequence) const {
    // Both tests matter: time builds up during the sequence's delay before `begun` is set, and
    // edits are refused then too.
    if (!sequence.begun && sequence.elapsed == 0.0) return true;
    Log::Warning("Tween: a sequence cannot change after it has started; change refused");
    return false;
}

bool TweenManager::Place(Record& sequence, TweenHandle handle, double at) {
    if (!CanEdit(sequence)) return false;
    Record* tween = handle.manager_ == this ? handle.Record() : nullptr;
    if (tween == nullptr) {
        Log::Warning("Tween: only a running tween of this World can go into a sequence; refused");
        return false;
    }
    if (tween->isSequence || tween->parent != kNoSlot) {
        Log::Warning("Tween: a sequence cannot hold a sequence, nor a tween already in a sequence; refused");
        return false;
    }
    // An endless child with a duration would have infinite length, leaving the timeline without an
    // end.
    if (tween->loops < 0) {
        Log::Warning("Tween: endless loops inside a sequence play once");
        tween->loops = 1;
    }
    // From here Advance skips the tween and only the sequence drives it; its entry in order_ goes
    // at a later release.
    tween->parent = sequence.slot;
    tween->elapsed = 0.0;
    tween->started = false;  // read when the playhead first reaches it
    sequence.items.push_back({at, tween->slot, {}, false});
    sequence.lastInsertAt = at;
    return true;
}

// Delay plus every loop; infinite when endless.
double TweenManager::Length(const Record& record) const {
    const double loopLength = record.isSequence ? TimelineLength(record) : record.duration;
    const int plays = PlayCount(record, loopLength);
    if (plays < 0) return std::numeric_limits<double>::infinity();
    // A delay of 1 with 3 loops of 2 seconds gives 7.
    return record.delay + plays * loopLength;
}

double TweenManager::TimelineLength(const Record& sequence) const {
    // timelineEnd is a minimum, so the timeline can outlast its items. Items of length 2 at 0 and
    // length 1 at 1.5 give 2.5 when timelineEnd is smaller.
    double length = sequence.timelineEnd;
    for (const detail::SequenceItem& item : sequence.items) {
        const double itemLength = item.tween == kNoSlot ? 0.0 : Length(*records_[item.tween]);
        length = std::max(length, item.at + itemLength);
    }
    return length;
}

// Loops to play, or -1 for endless; an endless loop of no length plays once.
int TweenManager::PlayCount(const Record& record, double loopLength) const {
    if (record.loops >= 1) return record.loops;
    return loopLength > 0.0 ? -1 : 1;
}

bool TweenManager::Forward(const Record& sequence) {
    return sequence.loopType == LoopType::Restart || sequence.loopIndex % 2 == 0;
}

void TweenManager::BeginLoop(Record& sequence, int loopIndex) {
    sequence.loopIndex = loopIndex;
    // Without this, items finished in the last loop would be skipped in the new one.
    for (detail::SequenceItem& item : sequence.items) item.done = false;
}

void TweenManager::StepSequence(Record& sequence) {
    if (sequence.elapsed < sequence.delay - kTimeTolerance) return;
    if (!sequence.begun) {
        sequence.begun = true;
        BeginLoop(sequence, 0);
    }
    const double length = TimelineLength(sequence);
    const int plays = PlayCount(sequence, length);
    const double t = std::max(0.0, sequence.elapsed - sequence.delay);
    // A timeline of no length always ends here, since PlayCount gives it at least one play, so the
    // division by length below is never by zero.
    const bool ends = plays > 0 && t >= plays * length - kTimeTolerance;
    int loop = plays - 1;
    double local = length;
    if (!ends) {
        loop = static_cast<int>(std::floor(t / length));
        local = t - loop * length;
    }
    Sweep(sequence, loop, local, true);
    // An item's callback may have killed the sequence during the sweep.
    if (sequence.state != TweenState::Running) return;
    if (sequence.onUpdate && TargetAlive(sequence)) Invoke(sequence.onUpdate, "update");
    if (ends) End(sequence, true);
}

// Moves the playhead to `local` seconds into loop `loopIndex`, finishing the loops before it.
void TweenManager::Sweep(Record& sequence, int loopIndex, double local, bool runCallbacks) {
    const double length = TimelineLength(sequence);
    while (sequence.loopIndex < loopIndex) {
        // Without callbacks only the last loop's result matters, so the loops before it are skipped.
        if (runCallbacks) SweepPass(sequence, Forward(sequence) ? length : 0.0, true);
        if (sequence.state != TweenState::Running) return;
        BeginLoop(sequence, sequence.loopIndex + 1);
    }
    // A backward loop mirrors the time: 1 second into a 4-second loop puts the playhead at 3.
    SweepPass(sequence, Forward(sequence) ? local : length - local, runCallbacks);
}

// One stretch of the current loop up to `playhead` (a time on the timeline): every item the playhead
// has reached and not yet passed is driven, in timeline order (reversed when the loop runs backwards,
// so the item nearest the playhead writes last).
void TweenManager::SweepPass(Record& sequence, double playhead, bool runCallbacks) {
    const bool forward = Forward(sequence);
    const size_t count = sequence.items.size();
    for (size_t n = 0; n < count && sequence.state == TweenState::Running; ++n) {
        // This reference survives callbacks that try to add items, because a begun sequence
        // refuses changes.
        detail::SequenceItem& item = sequence.items[forward ? n : count - 1 - n];
        if (item.done) continue;
        const double length = item.tween == kNoSlot ? 0.0 : Length(*records_[item.tween]);
        const bool reached =
            forward ? item.at <= playhead + kTimeTolerance : item.at + length >= playhead - kTimeTolerance;
        if (!reached) continue;
        // For an item at 2 with length 3, a playhead at 4 gives 2, and one at 6 is clamped to 3,
        // so a child jumped over still gets its last value.
        const double local = std::clamp(playhead - item.at, 0.0, length);
        // A callback item has no length, so it is done as soon as it is reached and fires once per
        // loop, in either direction.
        item.done = forward ? local >= length - kTimeTolerance : local <= kTimeTolerance;
        if (item.tween != kNoSlot) {
            DriveInside(*records_[item.tween], local, forward, item.done, runCallbacks);
        } else if (runCallbacks && item.callback) {
            Invoke(item.callback, "sequence");
        }
    }
}

void TweenManager::DriveInside(Record& tween, double local, bool forward, bool passedEnd, bool runCallbacks) {
    // A paused child does not hold the playhead. Its item may already be marked done, in which
    // case resuming it has no effect until the next loop.
    if (tween.state != TweenState::Running || tween.paused) return;
    if (!TargetAlive(tween)) {
        // Only this child ends. Its record keeps its delay and duration, so the timeline's length
        // does not shift under the remaining items.
        End(tween, false);
        return;
    }
    // Running backwards, the playhead inside the tween's delay leaves it at its start value.
    tween.elapsed = forward ? local : std::max(local, tween.delay);
    bool wrote = false;
    Guarded(tween, [&] { wrote = WriteAt(tween, tween.elapsed); });
    if (!wrote || !runCallbacks) return;
    if (tween.onUpdate && TargetAlive(tween)) Invoke(tween.onUpdate, "update");
    // The child is not ended here: it stays running so that later loops can drive it again, and
    // its completion therefore runs once per forward loop. Backward loops do not run it.
    if (forward && passedEnd && tween.state == TweenState::Running && tween.onComplete && TargetAlive(tween)) {
        Invoke(tween.onComplete, "completion");
    }
}

void TweenManager::CompleteSequence(Record& sequence) {
    if (!sequence.begun) {
        sequence.begun = true;
        BeginLoop(sequence, 0);
    }
    const double length = TimelineLength(sequence);
    const int plays = PlayCount(sequence, length);
    // Jumps to the end of the last loop, or of the current one when endless, without update,
    // completion or item callbacks; Kill then runs only the sequence's own completion. A yoyo of 2
    // loops ends with the playhead at 0, so its children get their start values.
    Sweep(sequence, plays > 0 ? plays - 1 : sequence.loopIndex, length, false);
}

}  // namespace engine
