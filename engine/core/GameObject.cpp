/*
 * Holds the non-template part of a scene tree node: taking in components, switching activity and
 * walking names up or down the tree. Attach and SetActive change the object's own state first and
 * then tell the World. Find and Path only read the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : name_(std::move(name)), world_(&world) {}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner_ = this;
    // The first Transform attached stays the object's transform; later ones do not replace it.
    if (transform_ == nullptr) transform_ = dynamic_cast<Transform*>(&attached);
    // Stored before Register, so hooks run from there can already find the component. Moving the
    // pointer leaves the reference valid.
    components_.push_back(std::move(component));
    world_->Register(attached);
    return attached;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& childObject : children_) childObject->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (IsAlive()) world_->OnActivityChanged(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b/" finds the same as "a/b", and an empty path gives
        // this object.
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& childObject : node->children_) {
            if (childObject->IsAlive() && childObject->name_ == step) {
                next = childObject.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* node = parent_; node != nullptr; node = node->parent_) path = node->name_ + "/" + path;
    return path;
}

}  // namespace engine
