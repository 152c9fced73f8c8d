#include "engine/app/WindowLoop.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/app/QuitSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

}  // namespace

void ApplyWindowEvent(World& world, const WindowEvent& event) {
    Input& input = world.GetSystem<Input>();
    switch (event.type) {
        case WindowEvent::Type::Quit: world.RequestQuit(); break;
        // A game in the background is silent as well as still.
        case WindowEvent::Type::Minimized:
            world.SetPaused(true);
            world.GetSystem<AudioSystem>().SetMuted(true);
            break;
        case WindowEvent::Type::Restored:
            world.SetPaused(false);
            world.GetSystem<AudioSystem>().SetMuted(false);
            break;
        case WindowEvent::Type::Resized: break;  // the renderer keeps the camera's screen in step
        case WindowEvent::Type::MouseDown:
            if (event.button == 1) input.PointerDown(kMousePointerId, event.screen.x, event.screen.y);
            break;
        case WindowEvent::Type::MouseMove: input.PointerMove(kMousePointerId, event.screen.x, event.screen.y); break;
        case WindowEvent::Type::MouseUp:
            if (event.button == 1) input.PointerUp(kMousePointerId, event.screen.x, event.screen.y);
            break;
        case WindowEvent::Type::MouseWheel: input.Scroll(Vector2{event.wheelX, event.wheelY}); break;
        case WindowEvent::Type::KeyDown:
            if (!event.repeat) input.KeyDown(KeyFromName(event.key));
            break;
        case WindowEvent::Type::KeyUp: input.KeyUp(KeyFromName(event.key)); break;
        case WindowEvent::Type::TextInput: input.TypeText(event.text); break;
        // The button's release may never reach a window without focus: the press ends where the
        // pointer was last seen, so nothing the game holds under the finger stays held.
        // (A release of a button that is not held changes nothing.)
        case WindowEvent::Type::FocusLost:
            input.PointerUp(kMousePointerId, input.pointerPosition().x, input.pointerPosition().y);
            break;
    }
}

void RunWindowed(World& world, const std::function<void()>& beforeFrame) {
    DrawSystem& draw = world.GetSystem<DrawSystem>();
    std::vector<WindowEvent> events;
    SteadyClock::time_point previous = SteadyClock::now();
    while (!world.IsShutDown()) {
        const SteadyClock::time_point frameStart = SteadyClock::now();
        events.clear();
        draw.renderer().PollEvents(events);
        for (const WindowEvent& event : events) ApplyWindowEvent(world, event);
        if (QuitSignalled()) world.RequestQuit();
        if (beforeFrame) beforeFrame();
        // A quit ends after the next frame (so a last screenshot still lands); a paused game has none.
        if (world.QuitRequested() && world.IsPaused()) {
            world.Shutdown();
            break;
        }
        if (world.IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            previous = SteadyClock::now();  // the first frame after a resume gets a short step, not the pause
            continue;
        }
        const double elapsed = std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;
        world.Step(elapsed);
        const auto target = std::chrono::duration<double>(world.time().TargetFrameSeconds());
        const auto spent = SteadyClock::now() - frameStart;
        if (spent < target) std::this_thread::sleep_for(target - spent);
    }
}

}  // namespace engine
