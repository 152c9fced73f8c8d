#pragma once
// "Popups/SpinRewardPopup" (SpinRewardPopup), under its frame: the title ribbon, the reward picture on
// its turning glow, the five description containers (GoldDescription, CardDescription,
// MiracleRainDescription, BeLikeBeeDescription, AntibugDescription; hidden until the opening picks
// one), the card frame, and the buttons ClaimButton and ClaimX2Button (the video, with its x2 label).

namespace engine {
class Templates;
}

namespace content::popups {

void RegisterSpinRewardPopupTemplate(engine::Templates& templates);

}  // namespace content::popups
