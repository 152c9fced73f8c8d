// "Popups/ExitPopup": the question, Stay (the No answer) and Leave (Yes). Both closing buttons of the
// card (Stay and the round close) go through the popup's No handler.

#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/ExitPopup.h"

namespace content {

void BuildExitPopup(engine::GameObject& root) {
    ExitPopup& popup = root.AddComponent<ExitPopup>();
    engine::GameObject& frame = popups::MakeFrame(root, {860, 760});
    popups::MakeTitle(frame, "Leave?");
    popups::MakeIcon(frame, popups::kLeafSprite, {200, 200}, {0, 170});
    popups::MakeBodyText(frame, "Your trees keep growing\nwhile you are away.", {0, -10});
    popups::MakeCloseButton(frame, {Callback<>(popup, &ExitPopup::OnNoButtonClick)});
    popups::MakePrimaryButton(frame, "Stay", {-190, -240}, {Callback<>(popup, &ExitPopup::OnNoButtonClick)}, {340, 150},
                              "NoButton");
    popups::KitButton leave = popups::MakePrimaryButton(frame, "Leave", {190, -240},
                                                        {Callback<>(popup, &ExitPopup::OnYesButtonClick)}, {340, 150}, "YesButton");
    if (engine::Image* body = leave.button.GetComponent<engine::Image>()) body->SetColor(popups::palette::Coral);
}

}  // namespace content
