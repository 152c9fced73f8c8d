#pragma once
// A world with the desktop SDK stand-in set for quick ads (loads in 0.2 s, 1 s videos) and helpers
// to place the publisher components the way the first scene does.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/JavaBridge.h"
#include "publisher/AdsController.h"
#include "publisher/OvHelperController.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture() {
        engine::AdNetworkSettings& settings = device().ads().settings();
        settings.loadSeconds = 0.2f;
        settings.videoSeconds = 1.0f;
        settings.interstitialSeconds = 0.5f;
        settings.failAfterSeconds = 0.5f;
    }

    engine::World& world() { return test.world(); }
    engine::DesktopDevice& device() { return world().GetSystem<engine::DesktopDevice>(); }
    engine::JavaBridge& bridge() { return world().GetSystem<engine::JavaBridge>(); }

    template <class T>
    T& Place(const char* name) {
        return world().CreateObject(name).AddComponent<T>();
    }
    // The ad layer, started, with every unit loaded.
    MyApp::Utils::AdsController& StartAds() {
        auto& ads = Place<MyApp::Utils::AdsController>("AdsController");
        test.StepSeconds(0.3);
        return ads;
    }
    // Steps until the card on screen reports its reward (or 2 s pass).
    void WatchToTheEnd() {
        for (int i = 0; i < 120 && device().ads().Shown() && !device().ads().Shown()->rewarded; ++i) test.Step();
    }
    void CloseCard() {
        EXPECT_TRUE(device().ads().Close());
    }

    TestWorld test;
};

}  // namespace testing_support
