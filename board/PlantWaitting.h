#pragma once
// PlantWaitting: the planting countdown panel of a slot (a child of its PlantTreeView), shown while
// a new tree grows: a text with the time left, a fill with the share run, and a video button that
// skips the rest.
//
// Rules:
// - StartWaitting(key, seconds) resumes the countdown "PlantWaitting" + key from the store when it
//   runs already (so it survives restarts and an expiry passed while the game was closed completes
//   on the first tick), else schedules it for `seconds`; fill 0, empty text, and the video button
//   interactable as the tutorial's video-button flag says.
// - Every tick: text "HH:MM:SS" of the time left (one second more than the exact remainder, so 61 s
//   left reads 00:01:02), fill = the share run.
// - Expiry: fill 1, then the tree view's planting end (OnPlantProgressCompleted), once.
// - The video button goes through OnWatchVideoClick, which asks the ad manager; a rewarded video
//   only sets isVideoCompleted, and the next frame's Update runs OnWatchVideoCompleted: it names
//   "WATCH_VIDEO_ACCELERATE", drops the stored countdown and ends the planting. A video that fails or
//   is skipped changes nothing.
// - The timer is owned by this panel: destroyed with it, it leaves the store as it is.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Timer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class PlantTreeView;

class PlantWaitting : public engine::Component {
public:
    static constexpr const char* kTimerPrefix = "PlantWaitting";

    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<PlantTreeView> plantTreeView;
    std::shared_ptr<Timer> timer;
    bool isVideoCompleted = false;

    void StartWaitting(const std::string& plantTreeKey, int timePlant);
    void OnUpdate();
    void OnCompleted();
    // The skip button: asks the ad manager for a rewarded video (nothing happens without one).
    void OnWatchVideoClick();
    void OnWatchVideoCompleted();
    // "HH:MM:SS" of a time left in whole seconds.
    static std::string CountdownText(double secondsLeft);

    void Awake() override;
    void Update() override;

private:
    void ShowProgress();
    void PlaySkipVideo();
    void OnSkipVideoWatched(bool rewarded);
};
