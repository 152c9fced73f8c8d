#pragma once
// Timed routines: C++20 coroutines started on a host component.
//
//   Routine Blink(Ref<Image> image) {             // take parameters by value
//       while (true) {
//           co_await WaitForSeconds(0.5f);       // co_await only factory results or named locals
//           if (auto* i = image.Get()) i->SetEnabled(!i->enabled());
//       }
//   }
//   RoutineHandle handle = host.StartRoutine(Blink(image));
//
// Rules:
// - StartRoutine runs the body at once, up to its first wait.
// - NextFrame() resumes in the routine pass of the next frame.
// - WaitForSeconds(s) resumes in the routine pass of the first later frame whose game time is at least
//   the game time of the wait plus s; never in the frame the wait began, even for s = 0. Game time
//   stops while the time scale is 0.
// - WaitForRealSeconds(s) is the same on the unscaled clock: it goes on while game time is frozen.
// - EndOfFrame() resumes in the end-of-frame pass of this frame, or of the next frame when the wait
//   began during an end-of-frame pass.
// - WaitUntil(condition) goes on at once when the condition already holds; otherwise the condition is
//   polled in the routine pass of every later frame.
// - co_await of another Routine runs it inside this one and goes on when it ends.
// - Routines resume in the order they were started.
// - A routine ends for good when its host is destroyed or deactivated (the object or an ancestor
//   switched off); reactivating the host does not restart it. Switching off only the component's
//   `enabled` flag does not stop it.
// - A routine stopped while its own body runs finishes that stretch of code and ends at its next wait.
// - An exception escaping a routine body is logged and ends that routine.
//
// Known g++ 12 coroutine faults we steer around: every promise type has a user-declared default
// constructor; take coroutine parameters by value; never call a capturing coroutine lambda as a
// temporary; never co_await a braced temporary.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
struct RoutineEntry;
}

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

class Routine {
public:
    struct promise_type {
        promise_type() {}  // user-declared on purpose (g++ 12 aggregate-promise fault)
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() {}
        void unhandled_exception();

        detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release();  // hands the coroutine over to the scheduler

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a co_await of a wait factory returns. Trivially copyable on purpose.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const noexcept;
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;

    bool await_ready() { return !condition || condition(); }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForRealSeconds(float seconds);
WaitAwaiter EndOfFrame();
UntilAwaiter WaitUntil(std::function<bool()> condition);

// Names one started routine. Stopping a finished or dead routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    bool IsRunning() const;
    constexpr bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
