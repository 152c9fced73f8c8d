/*
 * Builds the non-template pieces of the tree tabs' lists on top of UiFactory. ScrollList makes the
 * window once per tab, while RowBackground, Label and Picture are called for the rows. The
 * references returned point to objects placed under the given parent, so they hold only while
 * those objects live.
 */
#include "content/tabs/TreeListParts.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace content::tabs {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

Text& TreeListParts::Label(GameObject& parent, std::string name, std::string text, int size, Vector2 box, Vector2 at,
                           Color colour, engine::TextAnchor alignment) {
    Text& label = UiFactory::MakeText(parent, std::move(name), std::move(text), size, box, colour, alignment, at);
    label.SetBold(true);
    label.SetRaycastTarget(false);
    return label;
}

Image& TreeListParts::Picture(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 at) {
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, Color::White(), engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

Image& TreeListParts::RowBackground(GameObject& root, Vector2 rowSize, Color colour) {
    RectTransform& rect = RectOf(root);
    // Both anchors are the same point, so the size delta is the row's actual size and its position
    // counts from the content's top centre.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta(rowSize);
    // 10 px less each way leaves 5 px per side: a 960 by 200 row gets a 950 by 190 background, so
    // neighbouring rows show a gap.
    Image& background = UiFactory::MakeImage(root, "Background", {rowSize.x - 10, rowSize.y - 10}, colour,
                                             engine::Sprites::Find(popups::kInsetSprite));
    background.SetType(engine::ImageType::Sliced);
    background.SetRaycastTarget(false);
    return background;
}

TreeListParts::List TreeListParts::ScrollList(GameObject& panelBody, std::string name, float rowHeight) {
    // Read once: the window does not follow a later change of the panel's size.
    const Vector2 size = RectOf(panelBody).sizeDelta();
    // Fully transparent, so the panel shows through; the object carries the mask and the
    // scrolling.
    Image& window = UiFactory::MakeImage(panelBody, std::move(name), size, Color(1, 1, 1, 0));
    window.gameObject().AddComponent<engine::RectMask>();
    // Starts with no height, and nothing here gives it one.
    GameObject& rows = UiFactory::MakeObject(window.gameObject(), "Rows", {size.x, 0});
    RectTransform& content = RectOf(rows);
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot at the top, a growing content extends downwards and its first row stays in
    // place.
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    engine::ScrollRect& scroll = window.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Clamped);
    // Children of the window and not of the rows, so they stay put while the list scrolls. For a
    // window 1000 high and rows of 200 they sit at 700 and -700.
    GameObject& top = UiFactory::MakeObject(window.gameObject(), "TopHidePos", {10, 10}, {0, size.y / 2 + rowHeight});
    GameObject& bottom = UiFactory::MakeObject(window.gameObject(), "BottomHidePos", {10, 10}, {0, -size.y / 2 - rowHeight});
    return {window.gameObject(), content, scroll, top.transform(), bottom.transform()};
}

}  // namespace content::tabs
