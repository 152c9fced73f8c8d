/*
 * Resolves a path by matching its first part against the live roots and passing the rest to
 * GameObject::Find.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : roots_) {
        if (!root->IsAlive() || root->name() != rootName) continue;
        // A miss does not end the search: a later root of the same name may hold the rest.
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

}  // namespace engine
