#pragma once
// TweenManager: the World's tween runner (a WorldSystem). It keeps every tween and sequence in a pool
// and advances them in the Tweens phase of each frame. Game code goes through Tweens (Tweens.h), which
// states the rules; this class is the machinery behind it and what tests and benchmarks count.
//
// Storage is pooled: a steady frame (no tween made or ended) allocates nothing. Callbacks are set
// once, at creation. An ended tween is never called again; its callbacks and slot are released at
// the end of the first Tweens phase that follows its end (or that it ended in).

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class World;
namespace detail {
struct TweenRecord;
}

// The value types a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color>;

class TweenManager final : public WorldSystem {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of the property behind get/set to `end` over `seconds`, tied to `target`'s lifetime.
    // It reads its start value now (or when a delay set later ends).
    template <TweenValue T>
    TweenHandle To(Object& target, std::function<T()> get, std::function<void(T)> set, T end, float seconds);
    // The same for an angle in degrees: an absolute end is reached the shortest way round (from 350
    // to 10 turns 20 degrees); a relative end turns by exactly the offset (360 is one full turn).
    TweenHandle ToAngle(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
                        float seconds);
    // An empty sequence; with a target, the sequence dies with it.
    SequenceHandle Sequence(Object* target = nullptr);

    // Target: the object itself, or, for a GameObject, also any of its components.
    void KillTarget(const Object& target, bool complete = false);
    void KillId(std::string_view id, bool complete = false);
    void KillAll(bool complete = false);
    void PlayId(std::string_view id);
    void PauseId(std::string_view id);

    // Tweens and sequences made and not yet ended (tweens inside sequences included).
    size_t RunningCount() const { return running_; }

private:
    friend class TweenHandle;
    friend class SequenceHandle;
    using Record = detail::TweenRecord;

    // Making and ending.
    Record& Acquire(Object* target, bool isSequence);
    Record* Find(uint32_t slot, ObjectId id);
    void End(Record& record, bool runCompletion);
    void Kill(Record& record, bool complete);
    void Pause(Record& record);
    void Play(Record& record);
    template <class Match, class Action>
    void ForEachMatching(const Match& match, const Action& action);
    void ReleaseEnded();
    void Free(Record& record);
    template <class Work>
    void Guarded(Record& record, const Work& work);

    // The frame.
    void Advance();
    void StepTween(Record& tween);
    void StepSequence(Record& sequence);
    bool TargetAlive(const Record& record) const;
    void Invoke(const std::function<void()>& callback, const char* what);

    // Values.
    bool WriteAt(Record& tween, double elapsed);
    void WriteFinal(Record& tween);
    void ReadStart(Record& tween);
    void ResolveEnd(Record& tween);
    void WriteShare(Record& tween, float share);

    // Sequences.
    bool Place(Record& sequence, TweenHandle tween, double at);
    bool CanEdit(const Record& sequence) const;
    double Length(const Record& tween) const;
    double TimelineLength(const Record& sequence) const;
    int PlayCount(const Record& record, double loopLength) const;
    void BeginLoop(Record& sequence, int loopIndex);
    static bool Forward(const Record& sequence);
    void Sweep(Record& sequence, int loopIndex, double local, bool runCallbacks);
    void SweepPass(Record& sequence, double playhead, bool runCallbacks);
    void DriveInside(Record& tween, double local, bool forward, bool passedEnd, bool runCallbacks);
    void CompleteSequence(Record& sequence);

    World& world_;
    uint64_t hookId_ = 0;
    std::vector<std::unique_ptr<Record>> records_;  // the pool: records never move
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;      // tweens and sequences run on their own, in creation order
    std::vector<uint32_t> ended_;      // ended since the last release
    std::vector<uint32_t> releasing_;  // being released (dropping a callback may end more tweens)
    uint64_t nextSerial_ = 1;
    size_t running_ = 0;
    double lastGameTime_ = 0.0;
    double lastUnscaledTime_ = 0.0;
};

}  // namespace engine
