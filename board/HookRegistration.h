#pragma once
// HookRegistration: the ticket an owner keeps for as long as it wants to be called by a model hook
// (ModelHook). The hook calls the owner's handler only while this ticket lives.
//
// Rules:
// - Destroying the ticket, Reset() or moving another ticket over it ends the registration: the hook
//   is empty from then on, unless another owner registered meanwhile (that one stays).
// - A default-made or moved-from ticket holds nothing; ending it does nothing.
// - Active() tells whether the ticket's handler is still the hook's handler (false once another
//   owner replaced it or a new World cleared the hooks).
// - Keep the ticket in the object whose members the handler captures, so that the registration ends
//   with that object by construction. Main thread only.

#include <cstdint>

class HookRegistration {
public:
    // What a hook offers its tickets.
    class Hook {
    public:
        virtual void EndRegistration(uint64_t id) = 0;
        virtual bool IsCurrent(uint64_t id) const = 0;

    protected:
        ~Hook() = default;
    };

    HookRegistration() = default;
    HookRegistration(Hook& hook, uint64_t id) : hook_(&hook), id_(id) {}
    HookRegistration(HookRegistration&& other) noexcept : hook_(other.hook_), id_(other.id_) { other.Forget(); }
    HookRegistration& operator=(HookRegistration&& other) noexcept {
        if (this != &other) {
            Reset();
            hook_ = other.hook_;
            id_ = other.id_;
            other.Forget();
        }
        return *this;
    }
    HookRegistration(const HookRegistration&) = delete;
    HookRegistration& operator=(const HookRegistration&) = delete;
    ~HookRegistration() { Reset(); }

    void Reset() {
        if (hook_ != nullptr) hook_->EndRegistration(id_);
        Forget();
    }
    bool Active() const { return hook_ != nullptr && hook_->IsCurrent(id_); }

private:
    void Forget() {
        hook_ = nullptr;
        id_ = 0;
    }

    Hook* hook_ = nullptr;  // hooks are static members of the models: they outlive every ticket
    uint64_t id_ = 0;
};
