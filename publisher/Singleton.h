#pragma once
// MyApp::Utils::Singleton<T>: the publisher kit's singleton base, which makes its component on first
// use (the game's own Singleton in framework/ keeps the first one placed in a scene instead).
// T is the subclass itself.
//
// Rules:
// - Instance() answers the kept instance; when there is none (or it was destroyed) it looks for any
//   T component in the loaded scenes, active or not; when there is none, it makes an object named
//   "[Singleton]", marks it to survive scene loads, adds a T to it and keeps that.
// - SetInstance replaces the kept instance (an empty one makes the next Instance() look again).
// - The kept instance is dropped for every new World. Needs a current World.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace MyApp::Utils {

template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        RegisterReset();
        if (T* kept = _instance.Get()) return *kept;
        engine::World& world = engine::World::Current();
        T* found = world.FindObjectOfType<T>(true);
        if (found == nullptr) {
            engine::GameObject& object = world.CreateObject("[Singleton]");
            world.DontDestroyOnLoad(object);
            found = &object.AddComponent<T>();
        }
        _instance = found;
        return *found;
    }
    static void SetInstance(T* instance) {
        RegisterReset();
        _instance = instance;
    }

private:
    static void RegisterReset() {
        static engine::StaticState::Registration reset([] { _instance.Reset(); });
    }
    static inline engine::Ref<T> _instance;
};

}  // namespace MyApp::Utils
