#pragma once
// DesktopExitDialog: the publisher's exit dialog on the desktop: "Quit the game?" with Yes and No.
//
// Rules:
// - Open(listener) shows it (a second Open while it shows only replaces the listener).
// - Answer(true) reports onExitConfirm, Answer(false) onExitCancel, to the listener through the
//   bridge, and closes the dialog. Answering a closed dialog does nothing.
// - A scripted answer (headless runs and tests) answers every opening by itself on the next tick.

#include <memory>

#include "engine/device/JavaProxy.h"

namespace engine {

class JavaBridge;

enum class ExitAnswer { None, Confirm, Cancel };

class DesktopExitDialog {
public:
    explicit DesktopExitDialog(JavaBridge& bridge) : bridge_(bridge) {}

    void SetScriptedAnswer(ExitAnswer answer) { scripted_ = answer; }
    void Open(const std::shared_ptr<JavaProxy>& listener);
    bool IsOpen() const { return open_; }
    void Answer(bool confirm);
    void Tick();

private:
    JavaBridge& bridge_;
    std::shared_ptr<JavaProxy> listener_;  // the SDK holds the dialog's listener until it answers
    bool open_ = false;
    ExitAnswer scripted_ = ExitAnswer::None;
};

}  // namespace engine
