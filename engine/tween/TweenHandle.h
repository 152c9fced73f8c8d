#pragma once
// TweenHandle and SequenceHandle: light, copyable names for one tween or sequence run by a
// TweenManager (see Tweens.h for the rules every tween follows).
//
// A handle is generation-checked like Ref: once its tween has completed or been killed (or its World
// is gone) the handle reads inactive, and every call on it does nothing. Keep handles freely; they
// never keep a tween alive and never dangle.
//
// Options are meant to be set right after creation, in a chain:
//   Tweens::Scale(transform, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Each option returns a copy of the handle, so the chain's result can be stored.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Liveness.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
namespace detail {
struct TweenRecord;
}

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every second loop runs backwards, from the end value to the start value
};

enum class UpdateMode : uint8_t {
    Game,  // game time: stops while the time scale is 0
    Real,  // unscaled time: goes on while the game is frozen
};

class TweenHandle {
public:
    TweenHandle() = default;

    // --- options ------------------------------------------------------------------------------
    TweenHandle SetEase(Ease ease) const;
    // Waits this long (in the tween's update mode) before starting; the start value is read then.
    TweenHandle SetDelay(float seconds) const;
    // loops: the number of plays (1 = once), or -1 for endless.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value given at creation becomes an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // A name for Tweens::KillId / PlayId / PauseId; several tweens may share one.
    TweenHandle SetId(std::string id) const;
    TweenHandle SetUpdate(UpdateMode mode) const;
    // Runs after each frame's value is written (from the start on; not while the delay runs).
    TweenHandle OnUpdate(std::function<void()> callback) const;
    // Runs once, when the tween completes (see Tweens.h); never when it is killed.
    TweenHandle OnComplete(std::function<void()> callback) const;

    // --- state and control --------------------------------------------------------------------
    // Neither completed nor killed (a paused tween is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Stops at once, leaving the value where it is, without completion; with `complete`, does Complete.
    void Kill(bool complete = false) const;
    // Jumps to the end value of the final loop and runs the completion once.
    void Complete() const;
    // A paused tween keeps its place and does not advance. Paused before its first frame, it reads
    // its start value when it is played.
    void Pause() const;
    void Play() const;

    bool operator==(const TweenHandle& other) const { return id_ == other.id_; }

protected:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, uint32_t slot, ObjectId id) : manager_(manager), slot_(slot), id_(id) {}
    detail::TweenRecord* Record() const;  // nullptr once the tween has ended

    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    ObjectId id_{};
};

// A timeline of tweens, intervals and callbacks, played as one tween: it has its own delay, loops,
// update mode, id and callbacks, and its playhead drives the tweens inside it.
//
// Building rules:
// - Append puts a tween at the end of the timeline; Join puts it at the same time as the tween
//   appended, joined or inserted just before; Insert puts it at a given time.
// - AppendInterval lengthens the timeline; AppendCallback puts a callback at its end, InsertCallback
//   at a given time. A callback runs when the playhead passes it (in either direction in a yoyo loop).
// - A tween put into a sequence is no longer run on its own: the sequence runs it. It reads its start
//   value when the playhead first reaches it, and keeps that start value for later loops of the
//   sequence. Its completion runs each time the playhead passes its end going forwards. Its own delay
//   and loops count inside the sequence (endless loops count as one, with a warning).
// - A sequence is built before it starts: changes to its timeline after its first frame are refused
//   (logged). A tween can be in one sequence only, and a sequence cannot hold a sequence.
// - Killing or completing a tween inside a sequence takes it out of the timeline's effect; the rest
//   plays on. A tween inside whose target dies ends silently. The sequence's own target (if any)
//   ends the whole sequence silently when it dies.
// - Completing a sequence sets every tween in it to where the end of its final loop leaves it,
//   without running the callbacks inside, then runs the sequence's completion once.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Join(TweenHandle tween) const;
    SequenceHandle Insert(float atSeconds, TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float atSeconds, std::function<void()> callback) const;

    // The length of one loop of the timeline, in seconds (0 once the sequence has ended).
    double Duration() const;

    // The options of TweenHandle that apply to a sequence, returning the sequence for chaining.
    // (SetEase and SetRelative do not apply to a sequence and are ignored with a warning.)
    SequenceHandle SetDelay(float seconds) const { return Chain(TweenHandle::SetDelay(seconds)); }
    SequenceHandle SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Chain(TweenHandle::SetLoops(loops, type));
    }
    SequenceHandle SetId(std::string id) const { return Chain(TweenHandle::SetId(std::move(id))); }
    SequenceHandle SetUpdate(UpdateMode mode) const { return Chain(TweenHandle::SetUpdate(mode)); }
    SequenceHandle OnUpdate(std::function<void()> callback) const {
        return Chain(TweenHandle::OnUpdate(std::move(callback)));
    }
    SequenceHandle OnComplete(std::function<void()> callback) const {
        return Chain(TweenHandle::OnComplete(std::move(callback)));
    }

private:
    friend class TweenManager;
    SequenceHandle(TweenManager* manager, uint32_t slot, ObjectId id) : TweenHandle(manager, slot, id) {}
    SequenceHandle Chain(const TweenHandle&) const { return *this; }
};

}  // namespace engine
