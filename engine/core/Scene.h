#pragma once
// Scene: the root objects of one loaded scene. The World keeps two: the active scene, replaced by each
// scene load, and the persistent scene, which holds the objects kept across scene loads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    size_t rootCount() const { return roots_.size(); }
    GameObject& root(size_t index) const { return *roots_[index]; }
    // "Root/child/grandchild": the first live root with the first name, then child names.
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
