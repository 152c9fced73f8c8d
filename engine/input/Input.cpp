/*
 * Collects the platform's events in a queue and, once per frame, turns them into the state that
 * game code reads. The feeding calls append to pending_; a hook in the Platform phase runs
 * BeginFrame, which clears the previous frame's edges and changes and then sends each queued event
 * through Apply. Held keys and pointers carry over between frames, so new events are judged
 * against them. The screen size skips the queue and lives in the DrawSystem camera.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"

namespace engine {

Input::Input(World& world) : world_(world) {
    world.AddPhaseHook(FramePhase::Platform, [this] { BeginFrame(); });
}

Input& Input::Current() { return World::Current().GetSystem<Input>(); }

// --- feeding --------------------------------------------------------------------------------------

void Input::PointerDown(int pointerId, float x, float y) {
    pending_.push_back({EventKind::PointerDown, pointerId, {x, y}, Key::Unknown, {}});
}

void Input::PointerMove(int pointerId, float x, float y) {
    pending_.push_back({EventKind::PointerMove, pointerId, {x, y}, Key::Unknown, {}});
}

void Input::PointerUp(int pointerId, float x, float y) {
    pending_.push_back({EventKind::PointerUp, pointerId, {x, y}, Key::Unknown, {}});
}

void Input::KeyDown(Key key) { pending_.push_back({EventKind::KeyDown, 0, {}, key, {}}); }

void Input::KeyUp(Key key) { pending_.push_back({EventKind::KeyUp, 0, {}, key, {}}); }

void Input::Scroll(Vector2 delta) { pending_.push_back({EventKind::Scroll, 0, delta, Key::Unknown, {}}); }

void Input::TypeText(std::string_view utf8) {
    // The text is copied because the event waits for a later platform phase, when the caller's
    // buffer may be gone.
    if (!utf8.empty()) pending_.push_back({EventKind::Text, 0, {}, Key::Unknown, std::string(utf8)});
}

void Input::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Input: ignored a screen size of " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    world_.GetSystem<DrawSystem>().camera().SetScreenSize(width, height);
}

int Input::screenWidth() const { return world_.GetSystem<DrawSystem>().camera().screenWidth(); }

int Input::screenHeight() const { return world_.GetSystem<DrawSystem>().camera().screenHeight(); }

// --- reading --------------------------------------------------------------------------------------

bool Input::Slot(const KeyFlags& flags, Key key) {
    // An index outside the array reads as not set: Key::Count equals the array size and gives
    // false.
    const auto index = static_cast<size_t>(key);
    return index < flags.size() && flags[index];
}

bool Input::AnyKeyDown() const {
    // Starts at slot 1 because slot 0 is Key::Unknown, which ApplyKey refuses to set.
    return std::any_of(wentDown_.begin() + 1, wentDown_.end(), [](bool down) { return down; });
}

bool Input::IsPointerHeld(int pointerId) const {
    // Searches accepted_, so a pointer that is down but ignored by the multi-touch switch counts
    // as not held.
    return std::any_of(accepted_.begin(), accepted_.end(),
                       [pointerId](const HeldPointer& held) { return held.pointerId == pointerId; });
}

// --- the platform phase ---------------------------------------------------------------------------

void Input::BeginFrame() {
    wentDown_.fill(false);
    released_.fill(false);
    scrollDelta_ = {};
    typedText_.clear();
    changes_.clear();
    // Swapped out first: a pointer handler that feeds more events while they are applied (a script)
    // lands them in the next frame.
    applying_.swap(pending_);
    for (const PendingEvent& event : applying_) Apply(event);
    // Must be empty before the next swap, or these events would land in pending_ and be applied
    // again.
    applying_.clear();
}

void Input::Apply(const PendingEvent& event) {
    switch (event.kind) {
        case EventKind::PointerDown: ApplyPointerDown(event.pointerId, event.value); break;
        case EventKind::PointerMove: ApplyPointerMove(event.pointerId, event.value); break;
        case EventKind::PointerUp: ApplyPointerUp(event.pointerId, event.value); break;
        case EventKind::KeyDown: ApplyKey(event.key, true); break;
        case EventKind::KeyUp: ApplyKey(event.key, false); break;
        case EventKind::Scroll: scrollDelta_ += event.value; break;
        case EventKind::Text: typedText_ += event.text; break;
    }
}

void Input::ApplyPointerDown(int pointerId, Vector2 position) {
    lastPosition_ = position;
    if (std::find(physicallyDown_.begin(), physicallyDown_.end(), pointerId) != physicallyDown_.end()) {
        ApplyPointerMove(pointerId, position);  // a second down without an up: treat it as a move
        return;
    }
    // Read before this pointer is added, so that it does not count itself.
    const bool othersDown = !physicallyDown_.empty();
    physicallyDown_.push_back(pointerId);
    // An ignored pointer stays in physicallyDown_ and keeps blocking. With the switch off, pointer
    // 1 is accepted and 2 ignored; after 1 lifts, a new pointer 3 is still ignored because 2 is
    // down.
    if (othersDown && !multiTouch_) return;
    accepted_.push_back({pointerId, position});
    changes_.push_back({PointerPhase::Down, pointerId, position});
}

void Input::ApplyPointerMove(int pointerId, Vector2 position) {
    lastPosition_ = position;
    for (HeldPointer& held : accepted_) {
        if (held.pointerId != pointerId) continue;
        if (held.position == position) return;
        held.position = position;
        changes_.push_back({PointerPhase::Move, pointerId, position});
        return;
    }
}

void Input::ApplyPointerUp(int pointerId, Vector2 position) {
    lastPosition_ = position;
    // Done before the accepted check, so that lifting an ignored pointer also counts towards all
    // pointers being up.
    std::erase(physicallyDown_, pointerId);
    const auto held = std::find_if(accepted_.begin(), accepted_.end(),
                                   [pointerId](const HeldPointer& entry) { return entry.pointerId == pointerId; });
    if (held == accepted_.end()) return;
    // Readers see the last step before the release: held at (10, 10) and lifted at (12, 10) gives
    // a Move and then an Up, both at (12, 10). The comparison comes before the erase, which
    // invalidates the iterator.
    if (held->position != position) changes_.push_back({PointerPhase::Move, pointerId, position});
    accepted_.erase(held);
    changes_.push_back({PointerPhase::Up, pointerId, position});
}

void Input::ApplyKey(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (key == Key::Unknown || index >= held_.size()) return;
    if (down) {
        if (held_[index]) return;
        held_[index] = true;
        wentDown_[index] = true;
    } else {
        // A release with no press on record leaves no edge.
        if (!held_[index]) return;
        held_[index] = false;
        released_[index] = true;
    }
}

}  // namespace engine
