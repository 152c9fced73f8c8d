/*
 * Holds one exit question at a time and reports its answer, given by a caller or scripted, through
 * the bridge.
 */
#include "engine/device/DesktopExitDialog.h"

#include "engine/device/JavaBridge.h"

namespace engine {

void DesktopExitDialog::Open(const std::shared_ptr<JavaProxy>& listener) {
    listener_ = listener;
    open_ = true;
}

void DesktopExitDialog::Answer(bool confirm) {
    if (!open_) return;
    // Closed before the delivery, so a second Answer reports nothing.
    open_ = false;
    bridge_.DeliverHeld(std::move(listener_), confirm ? "onExitConfirm" : "onExitCancel");
}

void DesktopExitDialog::Tick() {
    if (open_ && scripted_ != ExitAnswer::None) Answer(scripted_ == ExitAnswer::Confirm);
}

}  // namespace engine
