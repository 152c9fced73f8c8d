/*
 * Polls for the back key's release once per frame and turns two releases close together into an
 * exit request, with lastTime carrying the state between frames.
 */
#include "publisher/AndroidBackButtonHandler.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "publisher/OvHelperController.h"
#include "publisher/Toast.h"

namespace MyApp::Utils {

namespace {

constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr double kTicksPerMillisecond = 10000.0;

}  // namespace

void AndroidBackButtonHandler::Update() {
    if (!engine::Input::Current().GetKeyUp(engine::Key::Escape)) return;
    // The epoch is subtracted before the division, so 25000000 ticks past it become 2500 ms. Since
    // lastTime starts at 0, the first release normally falls through to the toast.
    const double now = static_cast<double>(world().clock().LocalNowTicks() - kUnixEpochTicks) / kTicksPerMillisecond;
    if (now - lastTime < kDoublePressMilliseconds) {
        if (OvHelperController* controller = OvHelperController::Instance.Get()) {
            controller->Exit();
        } else {
            engine::Log::Error("No OvHelperController: the exit dialog cannot open");
        }
        return;
    }
    Toast::ShowMessage(HintText);
    lastTime = now;
}

}  // namespace MyApp::Utils
