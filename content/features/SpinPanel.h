#pragma once
// The spin panel of the tab bar: the painted wheel with one icon per segment of "Spin/SpinData", its
// rim, hub and pointer, the glow that marks the won segment, the animated title, and the free-spin,
// video-spin and spinning buttons with the countdown. SpinManager and its looks (SpinWheelView) go on
// a new child of `controllerParent`, which stays active while the panel is hidden, and the scene
// hooks of the wheel (SpinSceneLinks) with it.

#include "engine/core/GameObject.h"

class BaseScene;
class SpinManager;

namespace content::features {

SpinManager& BuildSpinPanel(engine::GameObject& controllerParent, engine::GameObject& content, BaseScene& scene);

}  // namespace content::features
