#include "board/OxigenView.h"

#include "board/EffectPool.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/StringExtension.h"

void OxigenView::Init(double oxigen, bool isBug, bool istutorial) {
    engine::Text* text = oxigenText.Get();
    if (text == nullptr) return;
    engine::Color colour = isBug ? bugColor : nobugColor;
    colour.a = 1.0f;
    text->SetColor(colour);
    text->SetText("+" + StringExtension::ToCurrency(oxigen));
    engine::Transform& rise = text->transform();
    engine::Tweens::KillTarget(rise);
    rise.SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
    engine::Tweens::Scale(rise, 1.0f, 0.5f).OnComplete([&rise] {
        engine::Tweens::Scale(rise, 0.0f, 0.4f).SetDelay(0.4f);
    });
    const engine::Vector3 top = transform().localPosition() + engine::Vector3(0.0f, kRise, 0.0f);
    engine::GameObject& self = gameObject();
    const bool tutorial = istutorial;
    engine::Tweens::MoveLocal(rise, top, kLifetime).OnComplete([&rise, &self, tutorial] {
        engine::Tweens::KillTarget(rise);
        EffectPool::Return(self, tutorial ? "OxigenTutorial" : "Oxigen");
    });
}
