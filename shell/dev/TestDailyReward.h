#pragma once
// TestDailyReward: shows the daily-reward test view when it is created, if the test-all or the
// test-daily switch is on; otherwise the view stays as the scene made it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TestDailyReward : public engine::Component {
public:
    engine::Ref<engine::GameObject> viewDaily;

    void Awake() override;
};
