/*
 * Raises the event that ends a load in LoadingScene's OnSceneStart.
 */
#include "shell/LoadingEvent.h"

#include "framework/EventDispacher.h"
#include "framework/EventName.h"

void LoadingEvent::Start() { EventDispacher<>::Dispatch(EventName::ON_SCENE_START); }
