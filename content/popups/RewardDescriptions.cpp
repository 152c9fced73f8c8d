#include "content/popups/RewardDescriptions.h"

#include "content/popups/PopupKit.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace content::popups {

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
    if (reward != nullptr && layout.smallDurations && amountIcon != kCoinSprite) reward->SetFontSize(64);
    if (reward != nullptr && amountIcon != kCoinSprite) {
        // A duration ("20 seconds") shrinks to stay inside its well rather than run over the icon.
        reward->SetResizeTextForBestFit(true);
        reward->SetResizeTextMinSize(32);
        reward->SetResizeTextMaxSize(reward->fontSize());
    }
    root.SetActive(false);
    return {root, description, reward};
}

}  // namespace content::popups
