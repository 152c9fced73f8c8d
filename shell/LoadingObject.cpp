/*
 * Sets the frame rate on waking, then requests the first scene load after a short delay.
 */
#include "shell/LoadingObject.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/TaskUtil.h"
#include "shell/LoadingScene.h"

void LoadingObject::Awake() { engine::Time::SetTargetFrameRate(kTargetFrameRate); }

void LoadingObject::Start() {
    // The overlay is looked up when the delay ends, so it need not exist yet when Start runs.
    TaskUtil::Schedule(*this, [scene = homeScene] {
        if (LoadingScene* loader = LoadingScene::instance.Get()) {
            loader->LoadScene(scene);
        } else {
            engine::Log::Error("LoadingObject: no loading overlay to load " + scene);
        }
    }, kStartDelaySeconds);
}
