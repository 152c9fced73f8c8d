#pragma once
// Callback<Args...>: the game's handler type, for event-bus listeners and for completion callbacks
// (timers, ads, fly effects, popups, animations). Callback<> takes no argument, Callback<T> one,
// Callback<T, U> two.
//
// A Callback value is a handler list, not a single target:
// - It holds zero, one or several entries. Invoking it runs the entries one after another, in the
//   order in which they were combined, on the caller's thread. Invoking an empty list does nothing.
// - A value never changes once made: `a + b` is a new list (b's entries after a's), `a - b` a new
//   list without the last run of entries equal to b's (unchanged when there is none). `+=` and `-=`
//   replace the variable's value with that new list; copies made before keep the old one.
// - Entry identity: an entry made from a receiver object and one of its member functions equals
//   every other entry made from the same object and the same member function, so a listener builds
//   a fresh handler to register and another fresh one to unregister. An entry made from a closure
//   equals only itself and its copies.
// - An entry whose receiver (or guard) is an engine object (a GameObject or Component) is never run
//   once that object has been destroyed: it is skipped, and WithoutDead() drops it. Receivers that
//   are plain objects are not tracked; their owners must remove their handlers before they go.
// - An exception escaping an entry is caught and logged; the entries after it are not run in that
//   invocation. Nothing throws out of a Callback.
// - Invoking allocates nothing (arguments are passed on by const reference).

#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Object.h"

namespace callback_detail {

void LogHandlerFailure(const char* what);

// Where the receiver of a member handler lives, for identity: the engine object id when it is an
// engine object, else its most-derived address.
template <class T>
const void* IdentityAddress(T& receiver) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(std::addressof(receiver));
    } else {
        return static_cast<const void*>(std::addressof(receiver));
    }
}

template <class T>
engine::ObjectId LifeOf(const T& receiver) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return static_cast<const engine::Object&>(receiver).Id();
    } else {
        return {};
    }
}

}  // namespace callback_detail

template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kIsClosure = !std::is_same_v<std::remove_cvref_t<F>, Callback> &&
                                       !std::is_member_function_pointer_v<std::remove_cvref_t<F>> &&
                                       std::is_invocable_v<std::remove_cvref_t<F>&, const Args&...>;

public:
    // The empty list.
    Callback() = default;

    // A closure (lambda, free function). It equals only itself and its copies.
    template <class F>
        requires kIsClosure<F>
    Callback(F&& closure) {  // NOLINT: converting on purpose, so a lambda can be passed where a Callback goes
        Single(MakeClosure(nullptr, std::forward<F>(closure)));
    }

    // A closure that is never run once `guard` (an engine object, usually the component that made it)
    // has been destroyed. It equals only itself and its copies.
    template <class F>
        requires kIsClosure<F>
    Callback(const engine::Object& guard, F&& closure) {
        Single(MakeClosure(&guard, std::forward<F>(closure)));
    }

    // A member function of a receiver: `Callback<double>(*this, &MoneyView::OnCoinChanged)`.
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T> && std::is_invocable_v<R (C::*)(P...), T&, const Args&...>
    Callback(T& receiver, R (C::*operation)(P...)) {
        Single(MakeMember<T>(receiver, operation));
    }
    template <class T, class C, class R, class... P>
        requires std::is_base_of_v<C, T> && std::is_invocable_v<R (C::*)(P...) const, T&, const Args&...>
    Callback(T& receiver, R (C::*operation)(P...) const) {
        Single(MakeMember<T>(receiver, operation));
    }

    bool IsEmpty() const { return Count() == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    size_t Count() const { return entries_ ? entries_->size() : 0; }

    // Runs every entry in order (dead ones skipped). Returns false when an entry was skipped because
    // its receiver was destroyed, so holders of long-lived lists know to drop them (WithoutDead).
    bool operator()(const Args&... args) const {
        if (!entries_) return true;
        const std::shared_ptr<const List> keep = entries_;  // an entry may reassign the variable it sits in
        return Run(*keep, args...);
    }
    bool Invoke(const Args&... args) const { return (*this)(args...); }

    Callback operator+(const Callback& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        auto combined = std::make_shared<List>(*entries_);
        combined->insert(combined->end(), other.entries_->begin(), other.entries_->end());
        return Callback(std::move(combined));
    }

    Callback operator-(const Callback& other) const {
        if (IsEmpty() || other.IsEmpty() || other.Count() > Count()) return *this;
        const List& mine = *entries_;
        const List& theirs = *other.entries_;
        for (size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (!MatchesAt(mine, theirs, start)) continue;
            auto rest = std::make_shared<List>();
            rest->reserve(mine.size() - theirs.size());
            rest->insert(rest->end(), mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
            rest->insert(rest->end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()),
                         mine.end());
            return rest->empty() ? Callback() : Callback(std::move(rest));
        }
        return *this;
    }

    Callback& operator+=(const Callback& other) { return *this = *this + other; }
    Callback& operator-=(const Callback& other) { return *this = *this - other; }

    // Same entries in the same order.
    bool operator==(const Callback& other) const {
        if (Count() != other.Count()) return false;
        return IsEmpty() || MatchesAt(*entries_, *other.entries_, 0);
    }

    // This list without the entries whose receiver or guard has been destroyed.
    Callback WithoutDead() const {
        if (!HasDead()) return *this;
        auto live = std::make_shared<List>();
        for (const Entry& entry : *entries_) {
            if (!entry.IsDead()) live->push_back(entry);
        }
        return live->empty() ? Callback() : Callback(std::move(live));
    }

    bool HasDead() const {
        if (!entries_) return false;
        for (const Entry& entry : *entries_) {
            if (entry.IsDead()) return true;
        }
        return false;
    }

private:
    static constexpr size_t kOperationBytes = 2 * sizeof(void*);

    using Closure = std::function<void(const Args&...)>;

    struct Entry {
        using Thunk = void (*)(const Entry&, const Args&...);

        Thunk thunk = nullptr;
        void* receiver = nullptr;                // member handlers: the receiver, as the T* it was given
        const void* identity = nullptr;          // member handlers: most-derived address of the receiver
        engine::ObjectId life{};                 // receiver or guard id; generation 0 = not tracked
        const std::type_info* operationType = nullptr;
        alignas(std::max_align_t) unsigned char operation[kOperationBytes] = {};
        std::shared_ptr<const Closure> closure;  // closure handlers

        bool IsDead() const { return life.generation != 0 && !engine::Liveness::IsAlive(life); }

        bool operator==(const Entry& other) const {
            if (closure || other.closure) return closure == other.closure;
            if (*operationType != *other.operationType) return false;
            if (std::memcmp(operation, other.operation, kOperationBytes) != 0) return false;
            if (life.generation != 0 || other.life.generation != 0) return life == other.life;
            return identity == other.identity;
        }
    };
    using List = std::vector<Entry>;

    explicit Callback(std::shared_ptr<const List> entries) : entries_(std::move(entries)) {}

    void Single(Entry entry) {
        auto list = std::make_shared<List>();
        list->push_back(std::move(entry));
        entries_ = std::move(list);
    }

    template <class F>
    static Entry MakeClosure(const engine::Object* guard, F&& closure) {
        Entry entry;
        entry.closure = std::make_shared<const Closure>(
            [function = std::forward<F>(closure)](const Args&... args) mutable { std::invoke(function, args...); });
        entry.thunk = [](const Entry& self, const Args&... args) { (*self.closure)(args...); };
        if (guard != nullptr) entry.life = guard->Id();
        return entry;
    }

    template <class T, class M>
    static Entry MakeMember(T& receiver, M operation) {
        static_assert(sizeof(M) <= kOperationBytes, "member function pointer too large");
        Entry entry;
        entry.receiver = const_cast<void*>(static_cast<const void*>(std::addressof(receiver)));
        entry.identity = callback_detail::IdentityAddress(receiver);
        entry.life = callback_detail::LifeOf(receiver);
        entry.operationType = &typeid(M);
        std::memcpy(entry.operation, &operation, sizeof(M));
        entry.thunk = [](const Entry& self, const Args&... args) {
            M op;
            std::memcpy(&op, self.operation, sizeof(M));
            std::invoke(op, *static_cast<T*>(self.receiver), args...);
        };
        return entry;
    }

    static bool MatchesAt(const List& list, const List& part, size_t start) {
        for (size_t i = 0; i < part.size(); ++i) {
            if (!(list[start + i] == part[i])) return false;
        }
        return true;
    }

    static bool Run(const List& list, const Args&... args) {
        bool allLive = true;
        for (const Entry& entry : list) {
            if (entry.IsDead()) {
                allLive = false;
                continue;
            }
            try {
                entry.thunk(entry, args...);
            } catch (const std::exception& error) {
                callback_detail::LogHandlerFailure(error.what());
                return allLive;
            } catch (...) {
                callback_detail::LogHandlerFailure("unknown exception");
                return allLive;
            }
        }
        return allLive;
    }

    std::shared_ptr<const List> entries_;
};
