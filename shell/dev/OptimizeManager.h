#pragma once
// OptimizeManager: a developer button that shows or hides the whole board (to see what it costs).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OptimizeManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> boardObj;

    void ShowHideBoard();
};
