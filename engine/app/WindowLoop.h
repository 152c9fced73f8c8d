#pragma once
// Runs a World in a desktop window until the game quits or the window closes.
//
// Each pass: window events become input (pointer, keys, wheel) and notices (a minimised window
// pauses the game and a restored one resumes it; closing the window quits; a window losing focus
// releases the mouse button where the pointer was last seen), then one frame runs with
// the real time since the previous one, and the loop sleeps to hold the target frame rate (60).
// While paused no frames run; the loop only waits for the window to come back.

#include <functional>

namespace engine {

class World;
struct WindowEvent;

// One window event as input or a notice (what each pass does with every event it polled).
void ApplyWindowEvent(World& world, const WindowEvent& event);

// `beforeFrame` (optional) runs before every frame: the replay runner hooks in there.
void RunWindowed(World& world, const std::function<void()>& beforeFrame = {});

}  // namespace engine
