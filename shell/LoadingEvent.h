#pragma once
// LoadingEvent: the marker every scene loaded through LoadingScene holds. When it starts it raises
// "ON_SCENE_START", on which the loading overlay finishes and hides. The first scene holds none.

#include "engine/core/Component.h"

class LoadingEvent : public engine::Component {
public:
    void Start() override;
};
