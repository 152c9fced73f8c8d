/*
 * Builds one canvas that shows the UI drawing kinds and reacts to taps. BuildUiTestScene lays the
 * background first, then adds the shapes, the sprites, a labelled panel and a button. After the
 * build only the button's listener has work to do: it recolours the panel and rewrites the label
 * from a count it keeps itself.
 */
#include "content/dev/UiTestScene.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using engine::Color;
using engine::UiFactory;

const Color kBackground = Color::Bytes(28, 52, 40);
const Color kPanelIdle = Color::Bytes(236, 226, 198);
const Color kPanelTapped = Color::Bytes(120, 200, 110);

// The two fills show a part of their image: 0.7 of a full turn is 252 degrees, and 0.4 of the
// 220-wide bar is 88 units.
void MakeShapes(engine::GameObject& canvas) {
    UiFactory::MakeImage(canvas, "Square", {220, 220}, Color::Bytes(222, 92, 70), nullptr, {-300, 520});
    engine::Image& fill = UiFactory::MakeImage(canvas, "RadialFill", {220, 220}, Color::Bytes(250, 196, 60), nullptr, {0, 520});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillAmount(0.7f);
    engine::Image& bar = UiFactory::MakeImage(canvas, "BarFill", {220, 60}, Color::Bytes(90, 170, 230), nullptr, {300, 520});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.4f);
}

// Painted sprites: a plain one, one on a glow, and a nine-slice panel stretched wide.
void MakeSprites(engine::GameObject& canvas) {
    namespace popups = content::popups;
    // Must come before the icons and the Find call below, which look up the kit's sprites.
    popups::RegisterPopupKitSprites();
    // The trailing false leaves the glow out; the leaf takes the default and gets it.
    popups::MakeIcon(canvas, popups::kCoinSprite, {160, 160}, {-300, 760}, false);
    popups::MakeIcon(canvas, popups::kLeafSprite, {200, 200}, {0, 760});
    engine::Image& pill = UiFactory::MakeImage(canvas, "Pill", {300, 110}, popups::palette::VideoButton,
                                               engine::Sprites::Find(popups::kButtonSprite), {300, 760});
    pill.SetType(engine::ImageType::Sliced);
}

}  // namespace

void BuildUiTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    engine::GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Background", {1080, 1920}, kBackground).rectTransform());
    MakeShapes(canvas);
    MakeSprites(canvas);

    engine::Image& panel = UiFactory::MakeImage(canvas, "Panel", {800, 420}, kPanelIdle, nullptr, {0, 80});
    engine::Text& label = UiFactory::MakeText(panel.gameObject(), "Label", "Tapped <color=#C0392B>0</color> times", 64,
                                              {760, 200}, Color::Bytes(60, 50, 40));

    engine::Image& buttonImage = UiFactory::MakeImage(canvas, "Button", {520, 160}, Color::Bytes(70, 140, 70), nullptr, {0, -400});
    UiFactory::MakeText(buttonImage.gameObject(), "Caption", "Tap me", 72, {500, 150});
    auto& button = buttonImage.gameObject().AddComponent<engine::Button>();
    // The listener holds Refs and checks them at each tap, so a panel or label that is gone by
    // then is skipped.
    engine::Ref<engine::Image> panelRef(panel);
    engine::Ref<engine::Text> labelRef(label);
    // Shared, so that copies of the listener add to one number; an int captured by value would be
    // const inside the lambda.
    auto taps = std::make_shared<int>(0);
    button.onClick.AddSceneListener([panelRef, labelRef, taps] {
        ++*taps;
        if (auto* p = panelRef.Get()) p->SetColor(kPanelTapped);
        // Replaces the whole string, so the wording and colour tag must match the label's first
        // text.
        if (auto* l = labelRef.Get()) l->SetText("Tapped <color=#C0392B>" + std::to_string(*taps) + "</color> times");
    });
}

}  // namespace content
