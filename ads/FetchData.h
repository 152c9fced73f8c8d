#pragma once
// FetchData: a developer button that asks the analytics facade to fetch its remote values. OnClick
// calls FetchDataAsync on the registered facade when its GetValueFromRemoteConfig is true; without
// a facade, or with the flag off, it does nothing.

#include "engine/core/Component.h"

class FetchData : public engine::Component {
public:
    void OnClick();
};
