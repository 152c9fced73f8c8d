#pragma once
// SceneManager: scenes registered by name with a builder, loaded in single mode (the active scene is
// replaced; objects kept across scene loads survive).
//
// Rules:
// - LoadScene(name) activates the scene in the queue phase of the next frame.
// - LoadSceneAsync(name) loads in the background over several frames: its progress follows the progress
//   script (default: 0.15 more each frame), one step per frame, and stops at 0.9 while activation is
//   held (allowSceneActivation false). Once progress is 0.9 and activation is allowed, the scene
//   activates in the queue phase of that frame; progress then reads 1 and isDone true. isDone is never
//   true before activation.
// - Activation destroys the old scene's objects (their hooks run), builds the new scene, wakes every
//   object of it (all Awakes before any Start) and starts them in the same frame's start pass.
// - A new load (either kind) cancels a load that has not activated yet: the cancelled one never
//   completes.
// - An unknown scene name is logged and loads nothing (LoadSceneAsync returns nullptr).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class AsyncSceneLoad {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool isCancelled() const { return cancelled_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    size_t step_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
    bool cancelled_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, Builder builder);
    bool Has(const std::string& name) const;

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Builds the named scene at once (the program's first scene, tests). The old scene's objects are
    // freed before it returns, so never call it from a hook or callback of one of them: in a frame,
    // use LoadScene.
    bool LoadSceneNow(const std::string& name);

    // Progress values of the frames of a background load, in order; after the last one the load stays
    // at its value (capped at 0.9 until activation). Empty: 0.15 more each frame.
    void SetProgressScript(std::vector<float> progressPerFrame) { script_ = std::move(progressPerFrame); }

    const std::string& activeSceneName() const;

    void Tick();  // the World calls it once per frame, in the queue phase

private:
    void Advance(AsyncSceneLoad& load);
    void Activate(const std::string& name);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::shared_ptr<AsyncSceneLoad> pending_;
    std::vector<float> script_;
};

}  // namespace engine
