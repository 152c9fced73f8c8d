#pragma once
// Component: behaviour attached to a GameObject. The World calls its hooks in this order:
//
//   hook                  when
//   Awake                 once, when the object is first active in the hierarchy (at AddComponent, at
//                         the end of Instantiate or scene building, or inside SetActive(true))
//   OnEnable              right after Awake, and each time the component becomes active-and-enabled
//   Start                 once, in the start pass of a frame, before the component's first Update.
//                         Components made during a start pass start in that same pass; components
//                         made later in a frame start in the next frame's start pass.
//   Update                every frame, while active-and-enabled and started
//   LateUpdate            every frame, after every Update, routine, tween and animation of the frame
//   OnDisable             when it stops being active-and-enabled, and before OnDestroy
//   OnDestroy             once, at the end-of-frame flush after Destroy (only if Awake ran)
//   OnApplicationPause    pause(true) when the game goes to the background, pause(false) when it comes
//                         back (never at launch); sent to active-and-enabled components in creation order
//   OnApplicationQuit     once when the game quits, before teardown, to active-and-enabled components
//
// Within a phase, components run in creation order. A destroyed component gets no further hook except
// its pending OnDisable/OnDestroy. Routines it hosts end when it is destroyed or its object deactivated.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
namespace detail {
class RoutineScheduler;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The object is active in the hierarchy and this component is enabled (and awake).
    bool isActiveAndEnabled() const { return enabledState_; }
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine hosted by this component (see Routine.h). An inactive host starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Transforms take no part in the frame passes (start, update, late update).
    bool receivesFrames_ = true;

private:
    friend class GameObject;
    friend class World;
    friend class detail::RoutineScheduler;

    GameObject* owner_ = nullptr;
    uint32_t worldIndex_ = 0;  // position in the World's creation-order list
    uint32_t routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroyQueued_ = false;
    bool wakeDeferred_ = false;   // made inside a build: wakes when the build ends
    bool destroyHooksRan_ = false;
};

}  // namespace engine
