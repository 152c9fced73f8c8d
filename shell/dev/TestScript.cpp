/*
 * Moves the content's anchored position directly, so the speed is in layout units and does not
 * depend on how long the content is. Scaling by the frame time keeps it even at any frame rate:
 * with offset 100, a frame of 0.02 s moves 2 units.
 */
#include "shell/dev/TestScript.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void TestScript::Update() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) return;
    const engine::Input& input = engine::Input::Current();
    // Read before the move, so a step that starts inside a limit is taken whole and may end a
    // little past it.
    const float position = scroll->verticalNormalizedPosition();
    float step = 0.0f;
    if (input.GetKey(engine::Key::W) && position >= 0.0f) {
        step = offset * engine::Time::DeltaTime();
    } else if (input.GetKey(engine::Key::S) && position <= 0.8f) {
        step = -offset * engine::Time::DeltaTime();
    } else {
        return;
    }
    engine::RectTransform& content = *scroll->content();
    const engine::Vector2 at = content.anchoredPosition();
    content.SetAnchoredPosition({at.x, at.y + step});
    engine::Log::Info(engine::NumberText::FormatGeneral15(scroll->verticalNormalizedPosition()));
}
