/*
 * Stateless helpers for a delayed callback, a logged reachability test and switching an object's
 * children.
 */
#include "framework/Utillib.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"

// The callback is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine Utillib::StartDelay(float delaySeconds, Callback<> callback) {
    co_await engine::WaitForSeconds(delaySeconds);
    callback();  // an empty list runs nothing
}

bool Utillib::CheckConnection() {
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
    engine::Log::Error("Error. Check internet connection!");
    return false;
}

void Utillib::SetActiveChild(engine::GameObject& object, bool active) {
    for (size_t i = 0; i < object.childCount(); ++i) object.child(i).SetActive(active);
}
