/*
 * Links coroutines to the scheduler entry that drives them. Awaiting a child routine hands the
 * parent's entry down and makes the child the entry's leaf; when the child ends, its final awaiter
 * makes the parent the leaf again and resumes it. The timed and conditional waits only arm the
 * entry and suspend, which returns control to the scheduler until it resumes the leaf.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Seconds.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled, to sort it by type. Nothing escapes, so a failed
        // child still reaches its final suspend and its parent goes on.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Clears the handle so that this destructor no longer frees the frame; the caller must destroy it.
Routine::Handle Routine::Release() {
    Handle handle = handle_;
    handle_ = nullptr;
    return handle;
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    detail::RoutineEntry* entry = awaiting.promise().entry;
    promise_type& child = handle_.promise();
    child.entry = entry;
    child.continuation = awaiting;
    if (entry != nullptr) entry->leaf = handle_;
    // Returning the handle starts the child at once, without growing the stack.
    return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        if (promise.entry != nullptr) promise.entry->leaf = promise.continuation;
        return promise.continuation;
    }
    // A root has no continuation: control returns to the scheduler's resume call, with the frame
    // kept suspended so that done() can be read.
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Routine::Handle awaiting) const noexcept {
    detail::RoutineEntry* entry = awaiting.promise().entry;
    if (entry != nullptr) entry->scheduler->Arm(*entry, kind, seconds);
}

void UntilAwaiter::await_suspend(Routine::Handle awaiting) {
    detail::RoutineEntry* entry = awaiting.promise().entry;
    if (entry != nullptr) entry->scheduler->ArmUntil(*entry, std::move(condition));
}

WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0}; }
WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::GameSeconds, DecimalSeconds(seconds)}; }
WaitAwaiter WaitForRealSeconds(float seconds) { return {WaitKind::RealSeconds, DecimalSeconds(seconds)}; }
WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0}; }
UntilAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

bool RoutineHandle::IsRunning() const {
    return IsValid() && World::HasCurrent() && World::Current().Routines().IsRunning(*this);
}

}  // namespace engine
