#pragma once
// Ref<T>: a weak handle to a GameObject or Component (or anything derived from Object).
// It reads empty (Get() == nullptr, operator bool false) from the moment the target is destroyed,
// even before its memory is freed, and it is always safe to test: the check never touches the target.
// Copying is cheap; a Ref never keeps its target alive.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    Ref(T& target) : target_(&target), id_(static_cast<const Object&>(target).Id()) {}  // NOLINT
    Ref(T* target) {  // NOLINT
        if (target != nullptr) *this = Ref(*target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return target_ != nullptr && Liveness::IsAlive(id_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same target (dead or alive): handles compare by identity.
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool Is(const T* target) const { return target != nullptr && Get() == target; }

    void Reset() { *this = Ref(); }
    ObjectId Id() const { return id_; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* target_ = nullptr;
    ObjectId id_{};
};

}  // namespace engine
