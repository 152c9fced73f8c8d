#pragma once
// Input: the pointer, key, wheel and typed-text state of one World, fed by the platform layer.
//
// Who calls what:
// - The desktop program turns each window event into one call: PointerDown / PointerMove / PointerUp
//   for mouse buttons and touches, KeyDown / KeyUp for keys, Scroll for the wheel, TypeText for typed
//   characters, SetScreenSize when the window changes size. Headless scripts and tests call the same
//   functions; nothing else reaches the engine.
// - Game code reads GetKeyDown / GetKeyUp / GetKey, mouseScrollDelta and typedText in its hooks; the
//   event system (engine/ui/EventSystem.h) reads pointerChanges in the dispatch phase.
//
// Rules:
// - Positions are screen pixels measured from the bottom-left corner of the screen.
// - Events fed between frames are applied, in the order they were fed, in the platform phase of the
//   next frame; events fed during a frame wait for the next one.
// - Keys: the back key is Escape with "went down this frame" and "released this frame" edges; W and S
//   held, R pressed (developer). Scroll wheel delta and pointer pixel positions for the scroll helper.
// - GetKeyDown(k) is true for the whole frame in which k went down, GetKeyUp(k) for the frame in which
//   it was released, GetKey(k) while it is held. A key pressed and released between two frames has
//   both edges in the same frame and is not held. A key already held does not go down again.
// - The edges, the wheel delta, the typed text and the pointer changes of a frame are reset in the
//   next frame's platform phase, before that frame's events are applied.
// - Multi-touch switch: when off, only the first pointer down is processed until all pointers are up.
//   Desktop has one mouse pointer; headless scripts pointer ids. Ignored pointers leave no trace in
//   pointerChanges. The switch starts off.
// - mouseScrollDelta is the sum of this frame's wheel steps (y > 0: away from the user);
//   pointerPosition is the last position any pointer was seen at, pressed or not.
// - The screen is the camera's (DrawSystem): 1080 × 1920 pixels headless unless a test or script sets
//   another with SetScreenSize; the desktop renderer keeps it equal to the drawn area of the window.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Key.h"

namespace engine {

class World;

// The mouse of the desktop program; touches and scripted pointers use any other ids.
inline constexpr int kMousePointerId = 0;

enum class PointerPhase { Down, Move, Up };

// One accepted pointer event of this frame.
struct PointerChange {
    PointerPhase phase = PointerPhase::Move;
    int pointerId = 0;
    Vector2 position;  // screen pixels from the bottom-left
};

class Input : public WorldSystem {
public:
    explicit Input(World& world);

    // The current World's input (game code reaching it from a static context).
    static Input& Current();

    // --- fed by the platform layer ---------------------------------------------------------
    void PointerDown(int pointerId, float x, float y);
    void PointerMove(int pointerId, float x, float y);
    void PointerUp(int pointerId, float x, float y);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Scroll(Vector2 delta);
    void Scroll(float deltaY) { Scroll(Vector2{0.0f, deltaY}); }
    void TypeText(std::string_view utf8);
    // Sets the camera's screen at once; sizes below 1 pixel are logged and ignored.
    void SetScreenSize(int width, int height);

    // --- read by game code and the event system --------------------------------------------
    bool GetKey(Key key) const { return Slot(held_, key); }
    bool GetKeyDown(Key key) const { return Slot(wentDown_, key); }
    bool GetKeyUp(Key key) const { return Slot(released_, key); }
    bool AnyKeyDown() const;
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // Characters typed this frame (UTF-8), in order.
    const std::string& typedText() const { return typedText_; }

    std::span<const PointerChange> pointerChanges() const { return changes_; }
    Vector2 pointerPosition() const { return lastPosition_; }
    bool IsPointerHeld(int pointerId) const;
    bool AnyPointerHeld() const { return !accepted_.empty(); }
    // Accepted pointers held now, in the order they went down.
    struct HeldPointer {
        int pointerId = 0;
        Vector2 position;
    };
    const std::vector<HeldPointer>& heldPointers() const { return accepted_; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    int screenWidth() const;
    int screenHeight() const;

private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, Text };
    struct PendingEvent {
        EventKind kind = EventKind::PointerMove;
        int pointerId = 0;
        Vector2 value;  // position or wheel delta
        Key key = Key::Unknown;
        std::string text;
    };
    using KeyFlags = std::array<bool, static_cast<size_t>(Key::Count)>;

    static bool Slot(const KeyFlags& flags, Key key);
    void BeginFrame();
    void Apply(const PendingEvent& event);
    void ApplyPointerDown(int pointerId, Vector2 position);
    void ApplyPointerMove(int pointerId, Vector2 position);
    void ApplyPointerUp(int pointerId, Vector2 position);
    void ApplyKey(Key key, bool down);

    std::vector<PendingEvent> pending_;
    std::vector<PendingEvent> applying_;

    KeyFlags held_{};
    KeyFlags wentDown_{};
    KeyFlags released_{};
    Vector2 scrollDelta_;
    std::string typedText_;

    std::vector<PointerChange> changes_;
    std::vector<int> physicallyDown_;     // every pointer down, accepted or not
    std::vector<HeldPointer> accepted_;   // the pointers whose events are processed
    Vector2 lastPosition_;
    bool multiTouch_ = false;

    World& world_;
};

}  // namespace engine
