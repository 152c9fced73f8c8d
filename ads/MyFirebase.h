#pragma once
// MyFirebase: the analytics facade. Game code names what the player does with one composed event
// name (see FirebaseEventName) through MyFirebase::Instance->SendLogEvent. Nothing leaves the
// device and no remote value is read: the facade only keeps the latest names so tests and the
// headless runs can see what was named.
//
// Rules:
// - It sits in the first scene and survives scene loads. A newly created MyFirebase becomes the
//   registered Instance (replacing an earlier one); destroying the registered one clears Instance,
//   destroying another leaves it alone.
// - When it starts, GetValueFromRemoteConfig becomes true unless the developer test-all switch is
//   on (no test control counts as off).
// - SendLogEvent never fails. The recorded names are process-wide, kept in naming order, capped at
//   kMaxRecordedEvents (the oldest go first), and cleared when a new World starts.
// - FetchDataAsync only logs "Fetching data..."; GetValue reads nothing.

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MyFirebase : public engine::Component {
public:
    static constexpr size_t kMaxRecordedEvents = 512;

    static engine::Ref<MyFirebase> Instance;

    bool isReady = false;
    bool GetValueFromRemoteConfig = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SendLogEvent(const std::string& nameEvent);
    void GetValue();
    void FetchDataAsync();
    void InitializeFirebase();

    // The names handed to SendLogEvent, oldest first.
    static const std::deque<std::string>& RecordedEvents();
    static void ClearRecordedEvents();
};
