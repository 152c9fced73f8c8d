#pragma once
// RewardDescriptions: the five reward-description containers a reward popup shows one of
// (GoldDescription, CardDescription, MiracleRainDescription, BeLikeBeeDescription,
// AntibugDescription), each hidden until the popup picks it.
//
// Rules:
// - A container holds a cream line of text on a dark well (so its light highlight colours read)
//   and, for every kind but the card, the amount in its own well beneath.
// - Power-up amounts (durations) shrink to fit their well when they are too wide for it.
// - With smallDurations the power-up amounts (durations such as "10 seconds", longer than coin
//   amounts) use a smaller face to stay in their well.
// - Build binds each container, its text and its amount to the popup's fields of the same names.

#include "content/popups/PopupLook.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace content::popups {

class RewardDescriptions {
public:
    struct Layout {
        engine::Vector2 size;      // each container's box
        engine::Vector2 at;        // where it stands in the frame
        engine::Vector2 amountAt;  // where the amount stands in the container
        float amountWidth;
        bool richText;
        bool smallDurations;
    };
    struct Container {
        engine::GameObject& root;
        engine::Text& description;
        engine::Text* reward;  // null for the card
    };

    // amountIcon null: no amount.
    static Container Make(engine::GameObject& frame, const char* name, const char* amountIcon, const Layout& layout);

    template <class Popup>
    static void Build(engine::GameObject& frame, Popup& popup, const Layout& layout);
};

template <class Popup>
void RewardDescriptions::Build(engine::GameObject& frame, Popup& popup, const Layout& layout) {
    const Container gold = Make(frame, "GoldDescription", kCoinSprite, layout);
    popup.goldDescriptionContainer = gold.root;
    popup.goldDescriptionText = gold.description;
    popup.goldRewardText = *gold.reward;
    const Container card = Make(frame, "CardDescription", nullptr, layout);
    popup.cardDescriptionContainer = card.root;
    popup.cardDescriptionText = card.description;
    const Container rain = Make(frame, "MiracleRainDescription", "PowerUp_MiracleRain", layout);
    popup.miracleRainDescriptionContainer = rain.root;
    popup.miracleRainDescriptionText = rain.description;
    popup.miracleRainRewardText = *rain.reward;
    const Container bee = Make(frame, "BeLikeBeeDescription", "PowerUp_BeLikeBee", layout);
    popup.beLikeBeeDescriptionContainer = bee.root;
    popup.beLikeBeeDescriptionText = bee.description;
    popup.beLikeBeeRewardText = *bee.reward;
    const Container bug = Make(frame, "AntibugDescription", "PowerUp_AntiBug", layout);
    popup.antibugDescriptionContainer = bug.root;
    popup.antiBugDescriptionText = bug.description;
    popup.antiBugRewardText = *bug.reward;
}

}  // namespace content::popups
