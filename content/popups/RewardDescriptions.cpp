/*
 * Builds one reward-description container: a root object, a line of text over its well and, when
 * an icon is given, an amount that shrinks to fit. Make returns references to these parts, and the
 * Build template in the header calls it once per kind of reward and stores them in the popup. The
 * root is left inactive, so the popup has to activate the one it wants.
 */
#include "content/popups/RewardDescriptions.h"

#include "content/popups/PopupKit.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace content::popups {
namespace {

// An amount (and its drop shadow, laid out alike) takes a smaller face rather than spill out of its
// well: a bird's gold grows with the board's income ("112.20k", "888.88m").
void ShrinkToFit(engine::Text& amount, int largest) {
    // The shadow is found by name under the amount's parent: for "Reward" it is "RewardShadow".
    // Without a parent or a shadow, the amount alone is resized.
    engine::Transform* shadow = amount.transform().parent() != nullptr
                                    ? amount.transform().parent()->Find(amount.gameObject().name() + "Shadow")
                                    : nullptr;
    engine::Text* shadowText = shadow != nullptr ? shadow->gameObject().GetComponent<engine::Text>() : nullptr;
    for (engine::Text* text : {&amount, shadowText}) {
        if (text == nullptr) continue;
        text->SetFontSize(largest);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(32);
        text->SetResizeTextMaxSize(largest);
    }
}

}  // namespace

RewardDescriptions::Container RewardDescriptions::Make(engine::GameObject& frame, const char* name, const char* amountIcon,
                                                       const Layout& layout) {
    using engine::UiFactory;
    engine::GameObject& root = UiFactory::MakeObject(frame, name, layout.size, layout.at);
    engine::Image& well =
        UiFactory::MakeImage(root, "Well", {720, 96}, engine::Color::Bytes(104, 70, 44), engine::Sprites::Find(kInsetSprite), {0, 70});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    engine::Text& description = MakeBodyText(root, "", {0, 70}, {700, 80});
    description.SetColor(palette::Cream);
    if (layout.richText) description.SetRichText(true);
    engine::Text* reward = amountIcon != nullptr ? &MakeAmountText(root, "", layout.amountAt, layout.amountWidth, amountIcon) : nullptr;
    if (reward != nullptr) {
        // With smallDurations a power-up amount fits between 32 and 64, while coins keep their own
        // size as the upper bound. The icon is compared by address, so callers pass kCoinSprite
        // itself.
        const int largest = layout.smallDurations && amountIcon != kCoinSprite ? 64 : reward->fontSize();
        ShrinkToFit(*reward, largest);
    }
    root.SetActive(false);
    return {root, description, reward};
}

}  // namespace content::popups
