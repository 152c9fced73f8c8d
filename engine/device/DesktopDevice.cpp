/*
 * Hooks the device into its World's platform phase, so ads, toasts and exit dialog advance
 * together on unscaled frame time.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/core/World.h"
#include "engine/device/JavaBridge.h"

namespace engine {

DesktopDevice::DesktopDevice(World& world)
    : ads_(world.GetSystem<JavaBridge>()),
      toasts_(),
      exitDialog_(world.GetSystem<JavaBridge>()) {
    // The hook may outlive this device, so it holds a weak flag and skips Tick once the device is
    // gone.
    std::weak_ptr<bool> alive = alive_;
    World* owner = &world;
    world.AddPhaseHook(FramePhase::Platform, [alive, owner, this] {
        if (!alive.expired()) Tick(owner->time().UnscaledDeltaTime());
    });
}

DesktopDevice::~DesktopDevice() { *alive_ = false; }

DesktopDevice& DesktopDevice::Current() { return World::Current().GetSystem<DesktopDevice>(); }

void DesktopDevice::Tick(float realSeconds) {
    ads_.Tick(realSeconds);
    toasts_.Tick(realSeconds);
    exitDialog_.Tick();
}

}  // namespace engine
