/*
 * Builds the shared pieces of a popup as objects under a given parent, and wires taps to sounds
 * and actions. A template calls MakeFrame first; the title, buttons, texts and icons then go under
 * the frame it returns, and later siblings draw over earlier ones, so shadows and glows are made
 * before what they sit behind. The pill buttons go through MakePill, and every button ends in
 * MakeBouncingButton, where a tap starts the bounce and the end of the bounce runs the action.
 * Nothing is kept here between calls; callers hold the returned references.
 */
#include "content/popups/PopupKit.h"

#include <algorithm>

#include "content/popups/PopupLook.h"
#include "content/popups/TextShadow.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/SoundManager.h"
#include "shell/Popup.h"

namespace content::popups {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

// The cast is unchecked, so the object must really have a RectTransform. MakeFrame tests the root
// for one before coming here.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// Registers the kit's sprites before looking one up, so a sliced piece can be the first thing
// built. Sliced drawing keeps the corners at their painted size while the middle stretches to
// `size`.
Image& MakeSliced(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 position,
                  Color tint = Color::White()) {
    RegisterPopupKitSprites();
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), position);
    image.SetType(engine::ImageType::Sliced);
    return image;
}

// A bold label with a soft drop shadow drawn under it; the returned text is the face.
Text& MakeLabel(GameObject& parent, std::string name, std::string text, int fontSize, Vector2 size, Vector2 position,
                Color color, Color shadowColor, float shadowDrop) {
    // The shadow comes first so that the face covers it. It also has to copy `name` and `text`,
    // because the face below moves both away.
    Text& shadow = UiFactory::MakeText(parent, name + "Shadow", text, fontSize, size, shadowColor,
                                       engine::TextAnchor::MiddleCenter, position + Vector2{0, -shadowDrop});
    Text& face = UiFactory::MakeText(parent, std::move(name), std::move(text), fontSize, size, color,
                                     engine::TextAnchor::MiddleCenter, position);
    // Both texts get the same style, or the shadow would not line up with its face. Overflow lets
    // a long label run past its box instead of wrapping.
    for (Text* label : {&shadow, &face}) {
        label->SetBold(true);
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    }
    // Callers get only the face, so the shadow is handed a reference to the text it belongs to.
    shadow.gameObject().AddComponent<TextShadow>().face = face;
    return face;
}

// Bounces, and plays the button's sound when the bounce was accepted.
void PressBounce(const engine::Ref<BaseButton>& bounce, KitSound sound) {
    // The reference may no longer resolve when the tap arrives; then nothing happens.
    BaseButton* button = bounce.Get();
    if (button == nullptr) return;
    // AnimClick's acceptance is read from the flag on both sides of the call. False then true
    // means this tap started the bounce, so it sounds. True before means a bounce was already
    // running; false after means the tap was refused. Both stay silent.
    const bool wasRunning = button->isAnimRun;
    button->AnimClick();
    if (wasRunning || !button->isAnimRun || sound == kSilent) return;
    // Without a sound player the bounce still runs, only silently.
    if (SoundManager* player = SoundManager::instance.Get()) (player->*sound)();
}

// Puts both components on the image's own object: Button reports the tap, BaseButton animates it
// and reports when it has settled. The label is left null for MakePill to fill in.
KitButton MakeBouncingButton(Image& body, float percentScale, ButtonAction action) {
    engine::Button& button = body.gameObject().AddComponent<engine::Button>();
    BaseButton& bounce = body.gameObject().AddComponent<BaseButton>();
    bounce.percentScale = percentScale;
    // Captures a Ref instead of a plain reference, so that PressBounce can notice a missing
    // button. The sound is a copied member pointer and does not depend on `action` living on.
    button.onClick.AddSceneListener(
        [ref = engine::Ref<BaseButton>(bounce), sound = action.sound] { PressBounce(ref, sound); });
    // Hooked to the end of the bounce and not to the click, so a refused tap never reaches the
    // action. An empty action adds no listener.
    if (action.onClick) bounce.completedAnimCallback.AddSceneListener([onClick = std::move(action.onClick)] { onClick(); });
    return {button, bounce, nullptr};
}

KitButton MakePill(GameObject& parent, std::string name, std::string label, Vector2 position, Vector2 size, Color tint,
                   float labelOffset, ButtonAction action) {
    Image& body = MakeSliced(parent, std::move(name), kButtonSprite, size, position, tint);
    KitButton made = MakeBouncingButton(body, 110, std::move(action));
    // The font follows the pill's height up to a cap: 130 high gives 52, 156 gives 62 (62.4 cut
    // down), and from 160 upwards it stays at 64.
    const int fontSize = static_cast<int>(std::min(64.0f, size.y * 0.4f));
    // Raised by 6 because the button sprite's bright face is centred 6 pixels above the middle,
    // over its darker lip.
    made.label = &MakeLabel(body.gameObject(), "Label", std::move(label), fontSize, {size.x - 60, size.y - 30},
                            {labelOffset, 6}, Color::White(), Color(0, 0, 0, 0.22f), 4);
    return made;
}

// Passed as percentScale; the pills and sprite buttons use 110.
constexpr float kCloseBounce = 120;

// Shared by both MakeCloseButton overloads. It does not go through MakeSliced, so it must register
// the sprites itself.
Image& MakeCloseBody(GameObject& frame) {
    RegisterPopupKitSprites();
    Image& body = UiFactory::MakeImage(frame, "CloseButton", {128, 128}, Color::White(), engine::Sprites::Find(kCloseSprite));
    engine::RectTransform& rect = RectOf(body.gameObject());
    // Anchored to the frame's top-right corner, so the offset below counts from there: 22 left and
    // 22 down, whatever the frame's size.
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({-22, -22});
    return body;
}

}  // namespace

GameObject& MakeFrame(GameObject& root, Vector2 size, Vector2 position) {
    // Only a root with a RectTransform can be stretched; any other root is left as it is.
    if (dynamic_cast<engine::RectTransform*>(&root.transform()) != nullptr) UiFactory::Stretch(RectOf(root));
    // The shadow is 60 units larger on each side and sits 26 lower: an 860 x 960 card gets one of
    // 980 x 1080.
    MakeSliced(root, "FrameShadow", kShadowSprite, size + Vector2{120, 120}, position + Vector2{0, -26})
        .SetRaycastTarget(false);
    return MakeSliced(root, "Frame", kFrameSprite, size, position).gameObject();
}

// Needs a frame from MakeFrame: the width is read from its rect, and the ribbon tails are looked
// up before anything here registers the sprites. A frame 860 wide gives a ribbon of 600, the
// maximum; one 800 wide gives 540.
Text& MakeTitle(GameObject& frame, std::string title) {
    const float frameWidth = RectOf(frame).rect().width;
    const float width = std::min(600.0f, frameWidth - 260.0f);
    auto atTop = [](Image& image, Vector2 position) {
        engine::RectTransform& rect = RectOf(image.gameObject());
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetAnchoredPosition(position);
        image.SetRaycastTarget(false);
    };
    // The tails are made before the ribbon so that it covers their inner ends. For a 600 ribbon
    // they are centred at -314 and 314; each is 110 wide and reaches in to 259, so 41 units are
    // tucked behind the ribbon's edge at 300.
    for (float side : {-1.0f, 1.0f}) {
        Image& tail = UiFactory::MakeImage(frame, side < 0 ? "RibbonTailLeft" : "RibbonTailRight", {110, 104},
                                           Color::White(), engine::Sprites::Find(kRibbonTailSprite));
        atTop(tail, {side * (width / 2 + 14), -30});
        // The sprite is painted for the left end, so the left keeps scale 1 and the right gets -1,
        // which mirrors it.
        tail.transform().SetLocalScale({-side, 1.0f, 1.0f});
    }
    Image& ribbon = MakeSliced(frame, "Ribbon", kRibbonSprite, {width, 136}, {});
    atTop(ribbon, {0, -6});
    return MakeLabel(ribbon.gameObject(), "Title", std::move(title), 68, {width - 60, 110}, {0, 6}, Color::White(),
                     palette::LabelShadow, 5);
}

KitButton MakeCloseButton(GameObject& frame) {
    Image& body = MakeCloseBody(frame);
    // Looks for the Popup at tap time by walking up from the button, so the frame need not know
    // its popup while being built. If the button is gone or has no Popup above it, nothing closes.
    const auto closeRoot = [button = engine::Ref<GameObject>(body.gameObject())] {
        GameObject* object = button.Get();
        if (Popup* popup = object != nullptr ? object->GetComponentInParent<Popup>() : nullptr) popup->Close();
    };
    return MakeBouncingButton(body, kCloseBounce, {Callback<>(closeRoot)});
}

// The given action replaces the default closing entirely, so it has to close the popup itself.
KitButton MakeCloseButton(GameObject& frame, ButtonAction action) {
    return MakeBouncingButton(MakeCloseBody(frame), kCloseBounce, std::move(action));
}

KitButton MakePrimaryButton(GameObject& parent, std::string label, Vector2 position, ButtonAction action, Vector2 size,
                            std::string name) {
    return MakePill(parent, std::move(name), std::move(label), position, size, palette::PrimaryButton, 0,
                    std::move(action));
}

KitButton MakeVideoButton(GameObject& parent, std::string label, Vector2 position, ButtonAction action, Vector2 size,
                          std::string name) {
    // The label moves 44 right to make room for the icon. On a 600 pill the icon is centred at
    // -300 + 92 = -208.
    KitButton made = MakePill(parent, std::move(name), std::move(label), position, size, palette::VideoButton, 44,
                              std::move(action));
    UiFactory::MakeImage(made.button.gameObject(), "PlayIcon", {78, 60}, Color::White(),
                         engine::Sprites::Find(kPlayVideoSprite), {-size.x / 2 + 92, 6})
        .SetRaycastTarget(false);
    return made;
}

KitButton MakeIconPillButton(GameObject& parent, std::string label, const char* iconSprite, Vector2 position,
                             ButtonAction action, Vector2 size, Color tint, std::string name) {
    // The label moves right by half the icon's room, and the icon sits just before the label's
    // first letter, so icon and label stay centred together on the pill.
    const float iconSize = size.y * 0.52f;
    constexpr float kGap = 24;
    const float labelOffset = (iconSize + kGap) / 2;
    KitButton made = MakePill(parent, std::move(name), std::move(label), position, size, tint, labelOffset,
                              std::move(action));
    // Measured on the finished label, so the pill must exist first. For a 400 x 100 pill and a
    // label 150 wide, the icon is 52 and the label offset 38, so iconX = 38 - 75 - 24 - 26 = -87.
    // The icon then starts at -113 and the label ends at 113, centred as a pair.
    const float labelWidth = std::min(made.label->preferredWidth(), size.x - 60 - iconSize);
    const float iconX = labelOffset - labelWidth / 2 - kGap - iconSize / 2;
    Image& icon = UiFactory::MakeImage(made.button.gameObject(), "Icon", {iconSize, iconSize}, Color::White(),
                                       engine::Sprites::Find(iconSprite), {iconX, 6});
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    return made;
}

// The sprite is drawn whole, not sliced, so `size` should keep its proportions. Only kit sprites
// are registered here; the caller registers others beforehand.
KitButton MakeSpriteButton(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 position,
                           ButtonAction action) {
    RegisterPopupKitSprites();
    Image& body = UiFactory::MakeImage(parent, std::move(name), size, Color::White(), engine::Sprites::Find(sprite), position);
    return MakeBouncingButton(body, 110, std::move(action));
}

// At the default width of 620 the icon spans -278 to -174 and the value's box -167 to 263, so they
// stay apart. Both are placed from the well's width, and MakeSliced has registered the coin by the
// time it is looked up.
Text& MakeAmountText(GameObject& parent, std::string amount, Vector2 position, float width, const char* iconSprite) {
    Image& well = MakeSliced(parent, "Amount", kInsetSprite, {width, 150}, position);
    well.SetRaycastTarget(false);
    const char* icon = iconSprite != nullptr ? iconSprite : kCoinSprite;
    UiFactory::MakeImage(well.gameObject(), "Icon", {104, 104}, Color::White(), engine::Sprites::Find(icon),
                         {-width / 2 + 84, 0})
        .SetRaycastTarget(false);
    return MakeLabel(well.gameObject(), "Value", std::move(amount), 92, {width - 190, 130}, {48, 2}, palette::Ink,
                     Color(1, 1, 1, 0.7f), 3);
}

Text& MakeBodyText(GameObject& parent, std::string text, Vector2 position, Vector2 size) {
    Text& body = UiFactory::MakeText(parent, "Body", std::move(text), 46, size, palette::SoftInk,
                                     engine::TextAnchor::MiddleCenter, position);
    body.SetLineSpacing(1.1f);
    return body;
}

// The glow is 1.9 times the icon's size, so a 220 icon gets one of 418, and it is made first to
// lie behind.
Image& MakeIcon(GameObject& parent, const char* sprite, Vector2 size, Vector2 position, bool glow) {
    RegisterPopupKitSprites();
    if (glow) {
        UiFactory::MakeImage(parent, "IconGlow", size * 1.9f, palette::Glow, engine::Sprites::Find(kGlowSprite), position)
            .SetRaycastTarget(false);
    }
    Image& icon = UiFactory::MakeImage(parent, "Icon", size, Color::White(), engine::Sprites::Find(sprite), position);
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    return icon;
}

}  // namespace content::popups
