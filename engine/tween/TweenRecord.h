#pragma once
// The pooled state of one tween or sequence, owned by TweenManager. Internal to the tween library.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine::detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

// One property a tween drives: how to read and write it, and the values it runs between.
template <class T>
struct TweenChannel {
    std::function<T()> get;
    std::function<void(T)> set;
    T to{};     // the end value as given: an offset from the start when the tween is relative
    T start{};  // read when the tween starts
    T end{};
};

using TweenProperty = std::variant<std::monostate, TweenChannel<float>, TweenChannel<Vector2>,
                                   TweenChannel<Vector3>, TweenChannel<Color>>;

enum class TweenState : uint8_t {
    Free,     // in the pool, unused
    Running,  // made and not ended (it may be paused or inside a sequence)
    Ended,    // completed or killed; its slot is freed after the next Tweens phase
};

struct SequenceItem {
    double at = 0.0;              // start on the sequence's timeline
    uint32_t tween = kNoSlot;     // the tween placed here, or kNoSlot for a callback
    std::function<void()> callback;
    bool done = false;            // the playhead has passed it in the current loop
};

struct TweenRecord {
    // Identity and lifetime.
    ObjectId id{};
    uint32_t slot = 0;    // index in the pool
    uint64_t serial = 0;  // creation order
    TweenState state = TweenState::Free;
    bool isSequence = false;
    bool hasTarget = false;
    Ref<Object> target;
    uint32_t parent = kNoSlot;  // the sequence that runs this tween
    std::string name;

    // Timing.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    UpdateMode updateMode = UpdateMode::Game;
    Ease ease = kDefaultEase;
    uint64_t createdFrame = 0;
    double elapsed = 0.0;  // delay included
    bool paused = false;

    // The property.
    TweenProperty property;
    bool relative = false;
    bool angular = false;  // degrees: an absolute end is reached the shortest way round
    bool started = false;  // the start value has been read

    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Sequences only.
    std::vector<SequenceItem> items;
    double timelineEnd = 0.0;  // the end of appended intervals
    double lastInsertAt = 0.0;  // where Join puts the next tween
    int loopIndex = 0;
    bool begun = false;
};

// `seconds` as the decimal it was written as (0.1f becomes 0.1, not 0.100000001), so that frame
// sums reach it; 0, with a warning naming `what`, when it is negative or not finite.
double CheckedSeconds(float seconds, const char* what);

}  // namespace engine::detail
