#pragma once
// A component that writes each hook it receives into a shared journal as "name.Hook", so a test can
// compare the order of hooks across objects with one list.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Optional extra work done inside a hook, after it is written down.
    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

    void Awake() override { Write("Awake", onAwake); }
    void OnEnable() override { Write("OnEnable", nullptr); }
    void Start() override { Write("Start", onStart); }
    void Update() override { Write("Update", onUpdate); }
    void LateUpdate() override { Write("LateUpdate", nullptr); }
    void OnDisable() override { Write("OnDisable", nullptr); }
    void OnDestroy() override { Write("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)", nullptr); }
    void OnApplicationQuit() override { Write("Quit", nullptr); }

private:
    void Write(const char* hook, const std::function<void()>& extra) {
        journal_.push_back(label_ + "." + hook);
        if (extra) extra();
    }

    Journal& journal_;
    std::string label_;
};

// Keeps the entries of the journal whose hook is one of `hooks` (e.g. {"Start", "Update"}).
Journal Only(const Journal& journal, const std::vector<std::string>& hooks);

}  // namespace testing_support
