#pragma once
// Singleton<T>: base of service components that keep their first instance alive across scene loads
// and remove later copies. T is the subclass itself: `class TimeManager : public Singleton<TimeManager>`.
//
// Rules, when a T component wakes (Awake):
// - If `Instance` is empty: `Instance` = the T component of its own object, the object is marked to
//   survive scene loads, and InitInAwake runs (every subclass supplies it; subclasses put their
//   wake-up work there and do not override Awake).
// - Otherwise, if `Instance` is not this object's T component, this component's whole object is
//   destroyed (every component on it goes); the first instance stays in place.
// - `Instance` reads empty once its component is destroyed, and only then: the destruction of a
//   later copy never clears it. It is also emptied for every new World.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    void Awake() final {
        RegisterReset();
        T* own = GetComponent<T>();
        if (!Instance) {
            Instance = own;
            world().DontDestroyOnLoad(gameObject());
            InitInAwake();
        } else if (!Instance.Is(own)) {
            world().Destroy(gameObject());
        }
    }

protected:
    virtual void InitInAwake() = 0;

    // For subclasses that clear the instance when they go: clears it only when it is this component.
    void ClearInstance() {
        if (Instance == engine::Ref<T>(static_cast<T*>(this))) Instance.Reset();
    }

private:
    static void RegisterReset() {
        static engine::StaticState::Registration reset([] { Instance.Reset(); });
    }
};
