#pragma once
// MyFacebook: the social-network component of the kit, kept for its place in the first scene. A
// persistent singleton (framework/Singleton.h) whose wake-up, start and pause hooks do nothing;
// destroying the registered one clears the instance.

#include "framework/Singleton.h"

class MyFacebook : public Singleton<MyFacebook> {
public:
    void OnDestroy() override { ClearInstance(); }

protected:
    void InitInAwake() override {}
};
