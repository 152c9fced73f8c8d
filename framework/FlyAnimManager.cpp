/*
 * Builds a throwaway copy of an icon and lets tweens carry it to its target. FlyTo sets up the
 * copy, then hands one landing closure either to the move tween or, when there is no flight time,
 * runs it directly, so both paths finish the same way.
 */
#include "framework/FlyAnimManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

void FlyAnimManager::Awake() { instance = this; }

void FlyAnimManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

namespace {

engine::GameObject& CopyIcon(const engine::Image& icon, engine::GameObject& parent) {
    engine::GameObject& copy = engine::UiFactory::MakeSortingCanvas(parent, "FlyIcon", FlyAnimManager::kLayer, 0);
    const engine::RectTransform* source = icon.rectTransform();
    // An icon without a RectTransform has no size to copy, so 100 by 100 stands in.
    const engine::Vector2 size = source != nullptr ? source->rect().size() : engine::Vector2{100, 100};
    engine::Image& image = engine::UiFactory::MakeImage(copy, "Icon", size, icon.color(), icon.sprite());
    image.SetPreserveAspect(icon.preserveAspect());
    image.SetRaycastTarget(false);
    return copy;
}

}  // namespace

engine::GameObject* FlyAnimManager::FlyTo(const engine::Image& icon, engine::Vector3 start, engine::Vector3 target,
                                          engine::Transform* parent, bool moveAndScale, Callback<> completedCallback) {
    if (parent == nullptr) return nullptr;
    engine::GameObject& copy = CopyIcon(icon, parent->gameObject());
    engine::Transform& flying = copy.transform();
    flying.SetLocalScale({1, 1, 1});
    flying.SetPosition(start);
    engine::Ref<engine::GameObject> self(copy);
    // The completion runs before the copy is destroyed and might itself tear it down, hence the
    // Ref checked afterwards instead of a plain reference.
    auto land = [self, done = std::move(completedCallback)] {
        done();
        if (engine::GameObject* live = self.Get()) engine::World::Current().Destroy(*live);
    };
    if (timeToFly <= 0) {
        flying.SetPosition(target);
        land();
        return &copy;
    }
    // With the default 2 seconds the scale falls evenly from 1 to 0.1, passing 0.55 after one
    // second. Landing hangs on the move tween because this one is optional.
    if (moveAndScale) engine::Tweens::Scale(flying, kEndScale, timeToFly).SetEase(engine::Ease::Linear);
    engine::Tweens::Move(flying, target, timeToFly).SetEase(engine::Ease::Linear).OnComplete(std::move(land));
    return &copy;
}
