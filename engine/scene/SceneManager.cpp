/*
 * Keeps at most one load in a pending slot, moves it one step per Tick, and swaps the world's
 * active scene once the load has reached the held progress and activation is allowed. LoadScene is
 * the asynchronous load with its progress already filled in, so both share the slot, while
 * LoadSceneNow empties it and activates within the call.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kDefaultStep = 0.15f;

}  // namespace

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return builders_.count(name) > 0; }

const std::string& SceneManager::activeSceneName() const { return world_.activeScene().name(); }

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene is registered as \"" + name + "\"");
        return nullptr;
    }
    if (pending_) pending_->cancelled_ = true;
    pending_ = std::make_shared<AsyncSceneLoad>();
    pending_->sceneName_ = name;
    return pending_;
}

void SceneManager::LoadScene(const std::string& name) {
    std::shared_ptr<AsyncSceneLoad> load = LoadSceneAsync(name);
    if (load) load->progress_ = kHeldProgress;  // nothing to wait for: activates next frame
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene is registered as \"" + name + "\"");
        return false;
    }
    if (pending_) pending_->cancelled_ = true;
    pending_.reset();
    Activate(name);
    return true;
}

void SceneManager::Tick() {
    if (!pending_) return;
    std::shared_ptr<AsyncSceneLoad> load = pending_;
    Advance(*load);
    if (load->progress_ < kHeldProgress || !load->allowActivation_) return;
    // The slot is emptied before the builder runs, so a load the builder starts stays pending for
    // a later Tick; the local pointer keeps this one alive until it is marked done.
    pending_.reset();
    Activate(load->sceneName_);
    load->progress_ = 1.0f;
    load->done_ = true;
}

void SceneManager::Advance(AsyncSceneLoad& load) {
    if (load.progress_ >= kHeldProgress) return;
    float next = load.progress_ + kDefaultStep;
    if (!script_.empty()) next = script_[std::min(load.step_, script_.size() - 1)];
    ++load.step_;
    // The lower bound stops a smaller script value from moving progress back: a script of 0.5, 0.2
    // reads 0.5 twice.
    load.progress_ = std::clamp(next, load.progress_, kHeldProgress);
}

void SceneManager::Activate(const std::string& name) {
    const Builder builder = builders_[name];  // a copy: the builder may register more scenes
    world_.ReplaceActiveScene(name, builder);
}

}  // namespace engine
