#pragma once
// Prefab: a template object tree, written as a function that builds it under a fresh root object.
// World::Instantiate makes the root (named after the prefab) and runs the builder; every Instantiate
// builds a new, identical tree, so instances never share state with each other or with the template.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    bool IsValid() const { return static_cast<bool>(build); }
};

}  // namespace engine
