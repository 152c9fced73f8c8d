/*
 * Runs the game's objects through their lives: they are made, woken, started, updated once a frame
 * and destroyed. New components enter through Register, and SyncComponent is the one place that
 * decides between Awake, OnEnable and OnDisable, whether the cause is creation, the end of a build
 * or a change of activity. Destruction has two steps: MarkDead silences an object at once, and the
 * hooks and the freeing come later, usually in FlushDestroyed. Passes walk components_ by index,
 * so a removed component leaves a null slot until CompactComponents closes the gaps. Step fixes
 * the order of all this within a frame.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/RandomSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/time/SystemClock.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World(WorldOptions options)
    : clock_(std::move(options.clock)),
      random_(std::make_unique<RandomSource>()),
      preferences_(std::move(options.preferences)),
      queue_(std::make_shared<MainThreadQueue>()),
      dataDirectory_(std::move(options.dataDirectory)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>(options.firstSceneName)) {
    // Callers may leave the clock and the preferences empty; both are filled in here, before
    // anything can ask for them through the accessors that dereference them.
    if (!clock_) clock_ = std::make_unique<SystemClock>();
    if (!preferences_) preferences_ = Preferences::InMemory();
    random_->Seed(options.seed);
    // Set before the calls below, so whatever they run that asks for World::Current() gets this
    // world and not an earlier one.
    currentWorld = this;
    StaticState::ResetAll();
    scenes_ = std::make_unique<SceneManager>(*this);
    templates_ = std::make_unique<Templates>(*this);
}

World::~World() {
    routines_.StopAll();
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // Destroy only marks and queues, so roots_ does not change under this loop; the flush
        // below takes the roots out.
        for (auto& root : scene->roots_) Destroy(*root);
    }
    // Runs the OnDisable and OnDestroy hooks while the systems still exist. Systems are popped
    // only afterwards, from the back, so one made later may still use one made earlier.
    FlushDestroyed();
    while (!systems_.empty()) systems_.pop_back();
    // A newer World may have become current in the meantime, and its pointer must survive this
    // one's end.
    if (currentWorld == this) currentWorld = nullptr;
}

// Needs a living World: check HasCurrent() first where there may be none.
World& World::Current() { return *currentWorld; }
bool World::HasCurrent() { return currentWorld != nullptr; }

// --- making objects -----------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    return MakeObject(std::move(name), parent, std::make_unique<Transform>());
}

// The object is linked into its parent or scene before the transform is attached, so by the time
// the component is registered the owner's scene, activity and dead flag are settled. A parent that
// is inactive passes that on, and the new components then wait for activation to get Awake.
GameObject& World::MakeObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    if (parent != nullptr) {
        object.parent_ = parent;
        object.scene_ = parent->scene_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        // A child made under a destroyed parent is dead with it and is freed with it.
        if (parent->destroyQueued_) MarkDead(object);
    } else {
        // Objects without a parent become roots of the active scene; DontDestroyOnLoad is the way
        // into the persistent one.
        object.scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(owned));
    }
    object.Attach(std::move(transform));
    return object;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
    // Holds back every Awake until the builder has finished, so components can find their siblings
    // and children. If this is the outermost scope, the hooks run as the function returns, before
    // the caller can use the result.
    BuildScope scope(*this);
    std::unique_ptr<Transform> rootTransform =
        parent != nullptr ? parent->transform().MakeOfSameKind() : std::make_unique<Transform>();
    GameObject& root = MakeObject(prefab.name, parent, std::move(rootTransform));
    if (prefab.IsValid()) {
        prefab.build(root);
    } else {
        Log::Error("Instantiate: the template \"" + prefab.name + "\" has no builder");
    }
    return root;
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
    // The depth is lowered first: at zero, Register wakes components directly instead of adding
    // them to the list being walked.
    if (--world_.buildDepth_ > 0) return;
    // Wake in creation order; a wake may make more objects, which then wake at once.
    for (size_t i = 0; i < world_.deferredWake_.size(); ++i) {
        Component* component = world_.deferredWake_[i].Get();
        // The reference reads empty when the component was destroyed between being made and being
        // woken, so it gets no hooks at all.
        if (component == nullptr) continue;
        component->wakeDeferred_ = false;
        world_.SyncComponent(*component);
    }
    world_.deferredWake_.clear();
}

void World::Register(Component& component) {
    component.worldIndex_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&component);
    // A component added to a dead object is listed, so Unregister can still find it, but it is
    // dead from the start and gets no Awake or Start.
    if (component.owner_->destroyQueued_) {
        MarkDead(component);
        return;
    }
    // Transform turns receivesFrames_ off, so it is not queued here, its started_ stays unset and
    // the update passes skip it.
    if (component.receivesFrames_) {
        pendingStart_.emplace_back(component);
        startPassDirty_ = true;
    }
    if (buildDepth_ > 0) {
        component.wakeDeferred_ = true;
        deferredWake_.emplace_back(component);
    } else {
        SyncComponent(component);
    }
}

// Brings the component's hooks in line with its object's activity and its own enabled flag.
void World::SyncComponent(Component& component) {
    // Does nothing for a component whose wake is deferred; ~BuildScope clears that flag and calls
    // again. Calling it when nothing has changed is harmless, as each hook is tied to a flag that
    // flips only once per change.
    if (!component.IsAlive() || component.wakeDeferred_) return;
    const bool active = component.owner_->activeInHierarchy_;
    // Awake depends on the object's activity alone, not on enabled_. A disabled component on an
    // active object gets Awake now and OnEnable only once it is enabled.
    if (active && !component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        if (!component.IsAlive()) return;
    }
    // Activity is read again because Awake may have deactivated the object or disabled the
    // component; then OnEnable is skipped.
    const bool wanted = component.owner_->activeInHierarchy_ && component.enabled_ && component.awoken_;
    if (wanted && !component.enabledState_) {
        // The flag is set before the hook, so a nested sync from inside OnEnable does not call it
        // a second time.
        component.enabledState_ = true;
        startPassDirty_ = true;
        component.OnEnable();
    } else if (!wanted && component.enabledState_) {
        component.enabledState_ = false;
        component.OnDisable();
    }
}

// --- activity -------------------------------------------------------------------------------------

void World::CollectActivityChanges(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
    const bool nowActive = parentActive && object.activeSelf_;
    // Example: a child with activeSelf_ false under a parent being activated stays inactive, so
    // nothing below it is visited. If the child was already inactive because of the parent, it is
    // its own flag that now keeps it so.
    if (nowActive == object.activeInHierarchy_) return;  // the subtree below keeps its state too
    object.activeInHierarchy_ = nowActive;
    changed.push_back(&object);
    for (auto& child : object.children_) CollectActivityChanges(*child, nowActive, changed);
}

// Works in two passes: first the whole subtree gets its new activity, then the hooks run. A hook
// therefore sees the final state of every object in the subtree, not a half-changed one.
void World::OnActivityChanged(GameObject& root) {
    const bool parentActive = root.parent_ == nullptr || root.parent_->activeInHierarchy_;
    // Each nesting level has its own list, because a hook that toggles another object comes back
    // here while the outer list is still being walked. The lists are held by pointer, so the
    // reference below stays valid when activityLists_ grows.
    if (activityDepth_ == activityLists_.size()) activityLists_.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& changed = *activityLists_[activityDepth_];
    changed.clear();
    CollectActivityChanges(root, parentActive, changed);
    ++activityDepth_;
    // Lowers the depth on every way out, including an exception thrown by a hook; otherwise later
    // changes would keep using deeper lists.
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{activityDepth_};
    for (GameObject* object : changed) {
        if (!object->IsAlive()) continue;
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            // Deactivating an object ends its components' routines; activating it again does not
            // resume them.
            if (!object->activeInHierarchy_) routines_.StopAllOf(component);
            SyncComponent(component);
        }
    }
}

// --- destroying -----------------------------------------------------------------------------------

void World::MarkDead(GameObject& object) {
    // Stops at a part that is already dead, so destroying a parent after its child does not mark
    // the child twice.
    if (!object.IsAlive()) return;
    object.destroyQueued_ = true;
    for (auto& component : object.components_) MarkDead(*component);
    for (auto& child : object.children_) MarkDead(*child);
    object.Object::MarkDead();
}

void World::MarkDead(Component& component) {
    if (!component.IsAlive()) return;
    routines_.StopAllOf(component);
    component.destroyQueued_ = true;
    component.Object::MarkDead();
}

void World::Destroy(GameObject& object) {
    if (!object.IsAlive()) return;
    MarkDead(object);
    // Only the top of the subtree is queued; the flush reaches everything below it.
    pendingDestroy_.push_back({&object, nullptr});
}

// A live component other than its object's Transform (which cannot be removed alone).
bool World::CanRemove(const Component& component) const {
    if (!component.IsAlive()) return false;
    if (&component != component.owner_->transform_) return true;
    Log::Error("A Transform cannot be removed from \"" + component.owner_->name() + "\"");
    return false;
}

void World::Destroy(Component& component) {
    if (!CanRemove(component)) return;
    MarkDead(component);
    pendingDestroy_.push_back({nullptr, &component});
}

void World::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    MarkDead(object);
    RunDestroyHooks(object);
    Unregister(object);
    // Ownership moves to the graveyard instead of ending here, since the caller may be a method of
    // the very object being removed.
    graveyard_.push_back(Detach(object));
}

void World::DestroyImmediate(Component& component) {
    if (!CanRemove(component)) return;
    MarkDead(component);
    RunDestroyHooks(component);
    Unregister(component);
    auto& list = component.owner_->components_;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != list.end()) {
        componentGraveyard_.push_back(std::move(*found));
        list.erase(found);
    }
}

void World::RunDestroyHooks(Component& component) {
    // A component can be reached twice: queued by Destroy, then swept up when its object goes
    // through DestroyImmediate. The hooks run on the first visit only.
    if (component.destroyHooksRan_) return;
    component.destroyHooksRan_ = true;
    if (component.enabledState_) {
        component.enabledState_ = false;
        component.OnDisable();
    }
    // A component that never woke, say on an object that was never active, gets no OnDestroy
    // either.
    if (component.awoken_) component.OnDestroy();
}

void World::RunDestroyHooks(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) RunDestroyHooks(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyHooks(*object.children_[i]);
}

// Takes the object out of the list that owns it and hands that ownership to the caller; dropping
// the result frees the whole subtree. The object must be in its parent's children or, without a
// parent, in the roots of its scene_.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto& list = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    list.erase(found);
    object.parent_ = nullptr;
    return owned;
}

void World::Unregister(Component& component) {
    // The slot is compared with the component before it is cleared, so a second call for the same
    // component neither clears another's slot nor counts twice.
    if (component.worldIndex_ < components_.size() && components_[component.worldIndex_] == &component) {
        components_[component.worldIndex_] = nullptr;
        ++freedComponents_;
    }
}

void World::Unregister(GameObject& object) {
    for (auto& component : object.components_) Unregister(*component);
    for (auto& child : object.children_) Unregister(*child);
}

void World::FlushDestroyed() {
    // A hook may lead back here; the outer call is already walking the growing list and will
    // handle what was added.
    if (flushing_) return;
    flushing_ = true;
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {  // hooks may destroy more: the list grows
        // Copied, not referenced: a hook that destroys something pushes to the list and may move
        // its storage.
        const PendingDestroy pending = pendingDestroy_[i];
        if (pending.object != nullptr) {
            RunDestroyHooks(*pending.object);
            Unregister(*pending.object);
            // Freed at the end of this block. A child queued before its parent comes earlier in
            // the list, so it is detached before the parent's subtree goes.
            std::unique_ptr<GameObject> freed = Detach(*pending.object);
        } else {
            Component& component = *pending.component;
            RunDestroyHooks(component);
            Unregister(component);
            auto& list = component.owner_->components_;
            std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
        }
    }
    pendingDestroy_.clear();
    // Emptied after the queue, because a queued object or component may still belong to something
    // in the graveyard.
    graveyard_.clear();
    componentGraveyard_.clear();
    flushing_ = false;
    CompactComponents();
}

void World::CompactComponents() {
    if (freedComponents_ == 0) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = static_cast<uint32_t>(i);
    freedComponents_ = 0;
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    // A dead root stays where it is, as the flush looks for it in its scene's list.
    if (root->scene_ == persistentScene_.get() || !root->IsAlive()) return;
    std::unique_ptr<GameObject> owned = Detach(*root);
    persistentScene_->roots_.push_back(std::move(owned));
    // Detach finds a root through its scene_, so the pointer must follow the move to the new list.
    root->SetSceneRecursive(persistentScene_.get());
}

GameObject* World::Find(std::string_view path) const {
    if (GameObject* found = activeScene_->Find(path)) return found;
    return persistentScene_->Find(path);
}

void World::ReplaceActiveScene(std::string name, const std::function<void(World&)>& build) {
    for (auto& root : activeScene_->roots_) Destroy(*root);
    // The old scene must still exist here, since Detach removes each root from that scene's list.
    // Persistent objects are not touched.
    FlushDestroyed();
    activeScene_ = std::make_unique<Scene>(std::move(name));
    BuildScope scope(*this);
    if (build) build(*this);
}

// --- the frame ------------------------------------------------------------------------------------

void World::Step(double realElapsedSeconds) {
    // Returns before BeginFrame, so time spent paused is not passed on to the game's time.
    if (paused_ || shutDown_) return;
    time_.BeginFrame(realElapsedSeconds);
    RunHooks(FramePhase::Platform);
    queue_->Drain();
    scenes_->Tick();
    templates_->Tick();
    RunStartPass();
    RunHooks(FramePhase::Dispatch);
    RunUpdates(false);
    routines_.ResumeRoutinePass();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    RunUpdates(true);
    // Destroyed objects are gone before the Render hooks run; the second flush takes what those
    // hooks and the end-of-frame routines destroyed.
    FlushDestroyed();
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFramePass();
    FlushDestroyed();
    if (quitRequested_) Shutdown();
}

void World::RunStartPass() {
    // Repeats until nothing is left to start, so objects made inside a Start start in this same pass.
    while (startPassDirty_) {
        startPassDirty_ = false;
        // Start may register new components, which go to pendingStart_ while startScratch_ is
        // being walked, so neither list changes under the loop.
        startScratch_.swap(pendingStart_);
        for (size_t i = 0; i < startScratch_.size(); ++i) {
            Component* component = startScratch_[i].Get();
            if (component == nullptr || component->started_) continue;
            if (component->enabledState_ && !component->wakeDeferred_) {
                component->started_ = true;
                component->Start();
            } else {
                // Putting it back does not set startPassDirty_, so the loop can end. Example: of
                // three waiting components one is inactive; two start, one goes back, and the pass
                // ends until SyncComponent enables it and sets the flag.
                pendingStart_.push_back(startScratch_[i]);  // waits for its activation
            }
        }
        startScratch_.clear();
    }
}

void World::RunUpdates(bool late) {
    const size_t count = components_.size();  // components made during the pass have not started
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Checked at the moment of each call, so a component destroyed or disabled by an earlier
        // one in the same pass is skipped.
        if (component == nullptr || !component->started_ || !component->enabledState_ || component->destroyQueued_) {
            continue;
        }
        if (late) {
            component->LateUpdate();
        } else {
            component->Update();
        }
    }
}

void World::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i]->phase != phase) continue;
        std::shared_ptr<Hook> hook = hooks_[i];  // stays alive if it removes itself
        hook->run();
    }
}

World::HookId World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // Ids start at 1 and are not reused, so 0 can serve a caller as "no hook".
    const HookId id = nextHookId_++;
    hooks_.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void World::RemovePhaseHook(HookId id) {
    std::erase_if(hooks_, [id](const std::shared_ptr<Hook>& hook) { return hook->id == id; });
}

// --- pause and quit -------------------------------------------------------------------------------

void World::SetPaused(bool paused) {
    // Repeats are ignored, so each notice marks a real change and a resume without a pause sends
    // nothing.
    if (paused == paused_ || shutDown_) return;
    paused_ = paused;
    SendPause(paused);
}

void World::SendPause(bool paused) {
    // The count is taken up front: components made by a pause handler do not get the notice that
    // caused them.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component != nullptr && component->enabledState_ && !component->destroyQueued_) {
            component->OnApplicationPause(paused);
        }
    }
}

void World::Shutdown() {
    if (shutDown_) return;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component != nullptr && component->enabledState_ && !component->destroyQueued_) {
            component->OnApplicationQuit();
        }
    }
    // Set after the quit notices and before the destroy hooks, so OnDisable and OnDestroy can tell
    // a shutdown from ordinary destruction through IsShutDown().
    shutDown_ = true;
    routines_.StopAll();
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (auto& root : scene->roots_) Destroy(*root);
    }
    FlushDestroyed();
}

}  // namespace engine
