/*
 * Keeps prefabs by path and answers load requests on a later frame. LoadAsync stamps a request
 * with the frame it falls due, and Tick settles the due ones through Find. The lookup waits for
 * Tick, so a path registered after the request can still be found.
 */
#include "engine/assets/Templates.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void Templates::Register(std::string path, Prefab prefab) {
    if (prefab.name.empty()) {
        const size_t slash = path.rfind('/');
        prefab.name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // Registering a path again destroys its earlier Prefab, so a pointer from Find lasts only
    // until then.
    prefabs_[std::move(path)] = std::make_unique<Prefab>(std::move(prefab));
}

const Prefab* Templates::Find(const std::string& path) const {
    auto found = prefabs_.find(path);
    return found == prefabs_.end() ? nullptr : found->second.get();
}

std::shared_ptr<TemplateRequest> Templates::LoadAsync(const std::string& path) {
    auto request = std::make_shared<TemplateRequest>();
    request->path_ = path;
    request->dueFrame_ = world_.time().FrameCount() + static_cast<uint64_t>(loadFrames_);
    requests_.push_back(request);
    return request;
}

void Templates::Tick() {
    if (requests_.empty()) return;
    const uint64_t frame = world_.time().FrameCount();
    for (size_t i = 0; i < requests_.size();) {
        TemplateRequest& request = *requests_[i];
        if (request.dueFrame_ > frame) {
            ++i;
            continue;
        }
        request.prefab_ = Find(request.path_);
        request.done_ = true;
        if (request.prefab_ == nullptr) Log::Error("Template not found: \"" + request.path_ + "\"");
        // The next request slides into slot i, so i stays put and request order is kept.
        requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
