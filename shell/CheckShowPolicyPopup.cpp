#include "shell/CheckShowPolicyPopup.h"

#include "framework/GameSetting.h"

void CheckShowPolicyPopup::Start() {
    const bool termsNotAnswered = GameSetting::TermOfServiceShow();
    (void)termsNotAnswered;  // the prompt stays closed either way
}
