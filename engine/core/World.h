#pragma once
// World: the running game. It owns the scenes and their objects, runs the frame loop, and holds the
// platform services game code reaches through the engine (clock, random source, preferences store,
// scene loader, template registry, main-thread queue). One World is current at a time (the last one
// made); static accessors such as Time and Application read it.
//
// One frame (Step), in order — see FramePhase.h for what each phase holds:
//   Platform hooks → main-thread queue, scene loads, template loads → start pass → Dispatch hooks →
//   Update → routines → Tweens hooks → Animation hooks → LateUpdate → destroy flush → Render hooks →
//   end-of-frame routines → destroy flush → quit, if one was requested.
//
// Lifecycle rules:
// - Objects made while a scene or template is being built get their Awake/OnEnable when the outermost
//   build ends, in creation order, so every object of a scene exists before any of it wakes.
// - Destroy(x): x and its descendants are dead at once (Refs read empty, no more hooks, routines end);
//   their OnDisable and OnDestroy run and their memory is freed at the next flush.
// - DestroyImmediate(x): the same, but the hooks run before it returns.
// - Pause: SetPaused(true) sends OnApplicationPause(true) at once; no frames run while paused;
//   SetPaused(false) sends OnApplicationPause(false) only after a pause(true), never at launch.
// - Quit: RequestQuit() ends the loop after the end-of-frame pass; Shutdown() sends OnApplicationQuit
//   (no pause notice before it), then destroys every object with its hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/RandomSource.h"
#include "engine/time/Clock.h"

namespace engine {

class SceneManager;
class Templates;

struct WorldOptions {
    std::unique_ptr<Clock> clock;              // default: the system clock
    std::unique_ptr<Preferences> preferences;  // default: a store in memory
    uint64_t seed = 1;
    std::string dataDirectory;                 // where files of the game live; empty: none
    std::string firstSceneName = "Boot";
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- objects ------------------------------------------------------------------------------
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // The same with a Transform subclass (RectTransform for interface objects) as first component.
    template <class TTransform>
    GameObject& CreateObjectWith(std::string name, GameObject* parent = nullptr);
    // The root gets a transform of the parent's kind (a RectTransform under an interface object).
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    void Destroy(GameObject& object);
    void Destroy(Component& component);  // a Transform cannot be destroyed on its own (logged)
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(GameObject& object);  // moves its root to the persistent scene

    // A path of names from a root of the active scene, then of the persistent scene.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() const { return *persistentScene_; }

    // While a BuildScope lives, new objects wait to wake until the outermost scope ends.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Replaces the active scene now: the old scene's objects are destroyed (hooks run), then `build`
    // makes the new scene's objects, which wake when it returns and start in the next start pass.
    void ReplaceActiveScene(std::string name, const std::function<void(World&)>& build);

    // --- the frame loop ----------------------------------------------------------------------
    void Step(double realElapsedSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool IsShutDown() const { return shutDown_; }
    void Shutdown();

    using HookId = uint64_t;
    HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // The World's one T (a WorldSystem made with `T(World&)`), made on first use.
    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

    // --- services ----------------------------------------------------------------------------
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Clock& clock() const { return *clock_; }
    RandomSource& random() const { return *random_; }
    Preferences& preferences() const { return *preferences_; }
    SceneManager& scenes() const { return *scenes_; }
    Templates& templates() const { return *templates_; }
    detail::RoutineScheduler& Routines() { return routines_; }
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return queue_; }
    const std::string& dataDirectory() const { return dataDirectory_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    GameObject& MakeObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void Register(Component& component);
    void SyncComponent(Component& component);
    void OnActivityChanged(GameObject& root);
    void CollectActivityChanges(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
    bool CanRemove(const Component& component) const;
    void MarkDead(GameObject& object);
    void MarkDead(Component& component);
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Unregister(Component& component);
    void Unregister(GameObject& object);

    void RunHooks(FramePhase phase);
    void RunStartPass();
    void RunUpdates(bool late);
    void FlushDestroyed();
    void CompactComponents();
    void SendPause(bool paused);

    TimeState time_;
    detail::RoutineScheduler routines_{time_};
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Preferences> preferences_;
    std::shared_ptr<MainThreadQueue> queue_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Templates> templates_;
    std::string dataDirectory_;

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;

    std::vector<Component*> components_;  // creation order; nullptr where one was freed
    size_t freedComponents_ = 0;
    std::vector<Ref<Component>> pendingStart_;  // made, not started yet
    std::vector<Ref<Component>> startScratch_;
    bool startPassDirty_ = false;  // something was made, enabled or activated since the last pass

    // Destroyed and waiting for the flush, in destroy order: either a subtree root or a lone component.
    struct PendingDestroy {
        GameObject* object = nullptr;
        Component* component = nullptr;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    // Lists of objects whose activity changed, one per nested activity change (an OnEnable may
    // activate another object); kept between changes so pooled effects coming and going allocate
    // nothing.
    std::vector<std::unique_ptr<std::vector<GameObject*>>> activityLists_;
    size_t activityDepth_ = 0;
    // Removed by DestroyImmediate: hooks have run; memory goes at the next flush, so that a caller
    // still running inside the removed object stays safe.
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> deferredWake_;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<std::shared_ptr<Hook>> hooks_;
    HookId nextHookId_ = 1;

    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    std::vector<SystemSlot> systems_;  // destroyed last-made first, after every object

    bool paused_ = false;
    bool everPaused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool flushing_ = false;
};

template <class TTransform>
GameObject& World::CreateObjectWith(std::string name, GameObject* parent) {
    return MakeObject(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T>
T& World::GetSystem() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto made = std::make_unique<T>(*this);
    T& system = *made;
    systems_.push_back({std::type_index(typeid(T)), std::move(made)});
    return system;
}

template <class T>
T* World::FindSystem() const {
    for (const SystemSlot& slot : systems_) {
        if (slot.type == std::type_index(typeid(T))) return static_cast<T*>(slot.system.get());
    }
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* component : components_) {
        if (component == nullptr || !component->IsAlive()) continue;
        if (!includeInactive && !component->gameObject().activeInHierarchy()) continue;
        if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (component == nullptr || !component->IsAlive()) continue;
        if (!includeInactive && !component->gameObject().activeInHierarchy()) continue;
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

}  // namespace engine
