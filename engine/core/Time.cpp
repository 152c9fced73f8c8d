/*
 * Forwards each call to the TimeState of the current World, so a change of World changes every
 * reading at once.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::DeltaTime() { return World::Current().time().DeltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().time().UnscaledDeltaTime(); }
double Time::GameTime() { return World::Current().time().GameTime(); }
double Time::UnscaledTime() { return World::Current().time().UnscaledTime(); }
double Time::RealtimeSinceStartup() { return World::Current().time().RealtimeSinceStartup(); }
uint64_t Time::FrameCount() { return World::Current().time().FrameCount(); }
float Time::TimeScale() { return World::Current().time().TimeScale(); }
// A negative scale is stored as 0. The current frame's DeltaTime is already computed, so the new
// scale first counts in the next BeginFrame.
void Time::SetTimeScale(float scale) { World::Current().time().SetTimeScale(scale); }
int Time::TargetFrameRate() { return World::Current().time().TargetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { World::Current().time().SetTargetFrameRate(fps); }

}  // namespace engine
