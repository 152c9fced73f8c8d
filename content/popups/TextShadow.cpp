/*
 * Mirrors the face's text, size, weight and alignment onto the Text beside this component, once
 * per late update or on a direct Sync call.
 */
#include "content/popups/TextShadow.h"

#include "engine/core/GameObject.h"

namespace content::popups {

void TextShadow::LateUpdate() { Sync(); }

void TextShadow::Sync() {
    const engine::Text* source = face.Get();
    engine::Text* shadow = GetComponent<engine::Text>();
    if (source == nullptr || shadow == nullptr) return;
    // Setters run only on a difference; colour is not copied, so the shadow keeps its own.
    if (shadow->text() != source->text()) shadow->SetText(source->text());
    if (shadow->fontSize() != source->fontSize()) shadow->SetFontSize(source->fontSize());
    if (shadow->bold() != source->bold()) shadow->SetBold(source->bold());
    if (shadow->alignment() != source->alignment()) shadow->SetAlignment(source->alignment());
}

}  // namespace content::popups
