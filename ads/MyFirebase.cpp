/*
 * Keeps a bounded, process-wide list of event names and a registered instance through which the
 * game reaches it. The list lives outside the component, so it outlasts any one instance, and the
 * static reset clears both together.
 */
#include "ads/MyFirebase.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/dev/TestControl.h"

engine::Ref<MyFirebase> MyFirebase::Instance;

namespace {

std::deque<std::string>& Recorded() {
    static std::deque<std::string> recorded;
    return recorded;
}

const engine::StaticState::Registration resetMyFirebase([] {
    MyFirebase::Instance.Reset();
    Recorded().clear();
});

// The developer test-all switch; without a test control it reads off.
bool IsTestAll() { return TestControl::TestAll(); }

}  // namespace

void MyFirebase::Awake() {
    Instance = *this;
    world().DontDestroyOnLoad(gameObject());
}

void MyFirebase::Start() {
    if (!IsTestAll()) GetValueFromRemoteConfig = true;
}

void MyFirebase::OnDestroy() {
    // A replaced instance may be destroyed after its successor registered, so only the registered
    // one may clear the reference.
    if (Instance.Id() == Id()) Instance.Reset();
}

void MyFirebase::SendLogEvent(const std::string& nameEvent) {
    auto& recorded = Recorded();
    // Makes room before adding: at 512 names the oldest goes, leaving 511, and the new one brings
    // it back to 512.
    if (recorded.size() >= kMaxRecordedEvents) recorded.pop_front();
    recorded.push_back(nameEvent);
}

void MyFirebase::GetValue() {}

void MyFirebase::FetchDataAsync() { engine::Log::Info("Fetching data..."); }

void MyFirebase::InitializeFirebase() {
    // The fetch is skipped only when the flag is false and test-all is on.
    if (GetValueFromRemoteConfig || !IsTestAll()) FetchDataAsync();
    engine::Log::Error("RemoteConfig configured and ready!");
}

const std::deque<std::string>& MyFirebase::RecordedEvents() { return Recorded(); }

void MyFirebase::ClearRecordedEvents() { Recorded().clear(); }
