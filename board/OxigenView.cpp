/*
 * Plays one floating amount and gives the object back to its pool. Init resets the text and starts
 * a scale and a rise; the scale's completion starts the shrink, and the rise's completion ends the
 * whole run.
 */
#include "board/OxigenView.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "board/EffectPool.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/StringExtension.h"

namespace {

// The text of recent amounts: each tree shows the same amount second after second, so formatting
// it again would make a new string (and its heap block) for every floating amount.
const std::string& AmountText(double amount) {
    struct Entry {
        double amount = -1.0;
        std::string text;
    };
    static std::array<Entry, 256> cache;
    static engine::StaticState::Registration reset([] { cache = {}; });  // a new World may format otherwise
    const uint64_t bits = std::bit_cast<uint64_t>(amount);
    // One slot per hash, and a collision overwrites it. Small whole amounts have zero low bits, so
    // the shifts fold high bits down: 1.0 lands in slot 224, 2.0 in slot 0.
    Entry& entry = cache[(bits ^ (bits >> 29) ^ (bits >> 47)) % cache.size()];
    if (entry.amount != amount || entry.text.empty()) {
        entry.amount = amount;
        entry.text = "+" + StringExtension::ToCurrency(amount);
    }
    return entry.text;
}

}  // namespace

void OxigenView::Init(double oxigen, bool isBug, bool istutorial) {
    engine::Text* text = oxigenText.Get();
    if (text == nullptr) return;
    engine::Color colour = isBug ? bugColor : nobugColor;
    colour.a = 1.0f;
    text->SetColor(colour);
    if (text->text() != AmountText(oxigen)) text->SetText(AmountText(oxigen));
    tutorialPool = istutorial;
    // Ends tweens of an earlier run before the scale is reset, so they cannot act on this one.
    popTween.Kill();
    riseTween.Kill();
    engine::Transform& rise = text->transform();
    rise.SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
    const engine::Ref<OxigenView> self(*this);
    popTween = engine::Tweens::Scale(rise, 1.0f, 0.5f).OnComplete([self] {
        if (OxigenView* live = self.Get()) live->Shrink();
    });
    const engine::Vector3 top = transform().localPosition() + engine::Vector3(0.0f, kRise, 0.0f);
    riseTween = engine::Tweens::MoveLocal(rise, top, kLifetime).OnComplete([self] {
        if (OxigenView* live = self.Get()) live->Finish();
    });
}

void OxigenView::Shrink() {
    if (engine::Text* text = oxigenText.Get()) {
        // 0.5 s of growth, this 0.4 s pause and 0.4 s of shrinking add up to kLifetime, 1.3 s, so
        // the text vanishes as the rise ends.
        popTween = engine::Tweens::Scale(text->transform(), 0.0f, 0.4f).SetDelay(0.4f);
    }
}

void OxigenView::Finish() {
    popTween.Kill();
    riseTween.Kill();
    EffectPool::Return(gameObject(), tutorialPool ? "OxigenTutorial" : "Oxigen");
}
