#pragma once
// "Popups/SpecialInformationPopup" (SpecialInformationPopup), under its frame: the title ribbon, the
// star of the special trees on its glow with a card beside it, two lines on how special trees are
// unlocked and what they are worth, the "Spin Now" button (SpinNowButton) and the close button.

namespace engine {
class Templates;
}

namespace content::popups {

void RegisterSpecialInformationPopupTemplate(engine::Templates& templates);

}  // namespace content::popups
