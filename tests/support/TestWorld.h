#pragma once
// TestWorld: a World for tests — an in-memory preferences store, a test wall clock and a fixed seed —
// stepped at exactly 60 frames per second.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/TestClock.h"

namespace testing_support {

class TestWorld {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr uint64_t kSeed = 12345;

    explicit TestWorld(uint64_t seed = kSeed);

    engine::World& world() { return world_; }
    engine::TestClock& clock() { return *clock_; }
    engine::Preferences& prefs() { return world_.preferences(); }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Moves the wall clock (UTC and local together) without running frames.
    void AdvanceClock(double seconds) { clock_->AdvanceSeconds(seconds); }

    // The object at a path of names from a scene root; nullptr when missing.
    engine::GameObject* Find(std::string_view path) const { return world_.Find(path); }
    // The same, failing the current test when missing.
    engine::GameObject& Get(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const;

private:
    engine::TestClock* clock_;  // owned by world_
    engine::World world_;
};

template <class T>
T& TestWorld::Get(std::string_view path) const {
    T* component = Get(path).GetComponent<T>();
    if (component == nullptr) {
        ADD_FAILURE() << "no such component on " << path;
        throw std::runtime_error("missing component");
    }
    return *component;
}

}  // namespace testing_support
