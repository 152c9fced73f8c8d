#pragma once
// A developer scene for the ads over the desktop SDK stand-in (start it with --scene AdsTest): the
// publisher components, the ad manager, the video-loading overlay and the device's look over a
// stand-in garden. Once the ads have loaded it shows the banner and plays a rewarded video; the
// "Watch video" button plays another one through the overlay, and the counter at the top shows every
// reward granted. The window test captures it.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kAdsTestScene = "AdsTest";

void BuildAdsTestScene(engine::World& world);

}  // namespace content
