#pragma once
// The video-loading overlay in the game's own look (the popup kit's cream card): a dim panel that
// catches every tap and a small card with a leaf and one of three messages (loading, could not
// load, no network). BuildVideoLoadingOverlay makes the persistent ControlLoadingVideo with it.

namespace engine {
class World;
}
namespace BaseCorvane {
class ControlLoadingVideo;
}

namespace content::ads {

inline constexpr const char* kLoadingVideoText = "Loading video...";
inline constexpr const char* kLoadingVideoFailedText = "The video could not be loaded.\nPlease try again later.";
inline constexpr const char* kCheckNetworkText = "No internet connection.\nCheck your network and try again.";

BaseCorvane::ControlLoadingVideo& BuildVideoLoadingOverlay(engine::World& world);

}  // namespace content::ads
