#pragma once
// Templates: prefabs registered by path ("Popups/SettingPopup") and loaded asynchronously.
//
// Rules:
// - A load completes in the queue phase of a later frame: `loadFrames` frames after the request
//   (at least 1, default 1). Requests that complete in the same frame complete in request order.
// - An unknown path completes with no prefab and logs an error.
// - Find gives the prefab at once, for content code that builds one template out of others.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace engine {

class World;

class TemplateRequest {
public:
    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    const Prefab* prefab() const { return prefab_; }  // nullptr for an unknown path

private:
    friend class Templates;
    std::string path_;
    uint64_t dueFrame_ = 0;
    bool done_ = false;
    const Prefab* prefab_ = nullptr;
};

class Templates {
public:
    explicit Templates(World& world) : world_(world) {}

    void Register(std::string path, Prefab prefab);
    const Prefab* Find(const std::string& path) const;
    std::shared_ptr<TemplateRequest> LoadAsync(const std::string& path);
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    void Tick();  // the World calls it once per frame, in the queue phase

private:
    World& world_;
    std::map<std::string, std::unique_ptr<Prefab>> prefabs_;
    std::vector<std::shared_ptr<TemplateRequest>> requests_;
    int loadFrames_ = 1;
};

}  // namespace engine
