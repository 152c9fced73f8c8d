/*
 * Opens popups from templates loaded over several frames and puts a dark panel behind each.
 * StartOpening launches IEOpenPopup, which waits for the template and passes it to ShowLoaded;
 * that makes the panel, starts its fade, creates the popup and links the two. currentPanels and
 * currentPopups hold what is open, in opening order, and loading_ holds the openings under way.
 * Closing takes entries off the lists at once, while the fade that ends in destroying the panel
 * object runs on afterwards.
 */
#include "shell/BaseScene.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

void SetAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

// A canvas of its own that draws (and is hit) on `layer`, above everything of the layers below.
void GiveSortingCanvas(engine::GameObject& object, const char* layer) {
    engine::Canvas* own = object.GetComponent<engine::Canvas>();
    engine::Canvas& sorting = own != nullptr ? *own : object.AddComponent<engine::Canvas>();
    sorting.SetOverrideSorting(true);
    sorting.SetSortingLayerName(layer);
}

}  // namespace

// --- opening -----------------------------------------------------------------------------------

bool BaseScene::StartOpening(const std::string& popupName, Opening opening) {
    if (!canvas) {
        engine::Log::Error("BaseScene: no canvas is set; the popup \"" + popupName + "\" cannot open");
        if (opening.failed) opening.failed();
        return false;
    }
    // The routine runs up to its first wait at once and keeps its own copy of the failure action.
    std::function<void()> failed = opening.failed;
    const engine::RoutineHandle routine = StartRoutine(IEOpenPopup(popupName, std::move(opening)));
    // An invalid handle means the routine did not start and cannot report the failure itself, so
    // it is reported here.
    if (!routine.IsValid()) {
        engine::Log::Error("BaseScene: inactive; the popup \"" + popupName + "\" cannot open");
        if (failed) failed();
        return false;
    }
    // Ended loads are swept out on the next opening, and the one pushed below may already have
    // ended. That is why IsFreeForQueued tests IsRunning and not whether the list is empty.
    std::erase_if(loading_, [](const engine::RoutineHandle& load) { return !load.IsRunning(); });
    loading_.push_back(routine);
    return true;
}

// A panel leaves currentPanels when its release begins, so a queued popup may open while the
// previous panel is still fading.
bool BaseScene::IsFreeForQueued() const {
    if (!currentPanels.empty()) return false;
    return std::none_of(loading_.begin(), loading_.end(), [](const engine::RoutineHandle& load) { return load.IsRunning(); });
}

// The arguments are taken by value because the routine outlives the call that started it.
engine::Routine BaseScene::IEOpenPopup(std::string popupName, Opening opening) {
    const std::shared_ptr<engine::TemplateRequest> request = world().templates().LoadAsync(popupName);
    while (!request->isDone()) co_await engine::NextFrame();
    // An unknown path completes with nothing; the registry has logged it.
    const engine::Prefab* prefab = request->prefab();
    const bool shown = prefab != nullptr && ShowLoaded(*prefab, popupName, opening);
    if (!shown && opening.failed) opening.failed();
}

bool BaseScene::ShowLoaded(const engine::Prefab& prefab, const std::string& popupName, const Opening& opening) {
    // Checked again because the canvas may have been destroyed while the template was loading.
    engine::GameObject* parent = canvas.Get();
    if (parent == nullptr) {
        engine::Log::Error("BaseScene: the canvas is gone; the popup \"" + popupName + "\" cannot open");
        return false;
    }
    engine::Image& panel = MakePanel(*parent);
    currentPanels.emplace_back(panel);
    FadeIn(panel, kPanelFadeSeconds);

    engine::GameObject& popupObject = world().Instantiate(prefab, parent);
    Popup* popup = popupObject.GetComponent<Popup>();
    if (popup == nullptr) {
        engine::Log::Error("BaseScene: the template \"" + popupName + "\" has no Popup on its root; it is discarded");
        world().Destroy(popupObject);
        // Time 0 skips the fade-out: FadeOut stops the fade-in begun above and runs the destroying
        // callback at once.
        ReleasePanel(engine::Ref<engine::Image>(panel), 0.0f);
        return false;
    }
    popup->parentScene = *this;
    // ClosePopup finds the panel through this link, so it has to be set before the opener can
    // close the popup.
    popup->panel_ = panel;
    // Every graphic is hit by the raycaster as it is; the canvas only lifts the popup onto its layer.
    GiveSortingCanvas(popupObject, popUpSortinglayer);
    // Pushed before the opener sees it, so that an opener closing it at once closes it normally.
    currentPopups.emplace_back(popupObject);
    if (opening.opened) opening.opened(*popup);
    return true;
}

engine::Image& BaseScene::MakePanel(engine::GameObject& parent) {
    engine::GameObject& object = world().CreateObjectWith<engine::RectTransform>("Panel", &parent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    // Anchors in opposite corners with a zero size delta make the panel fill its parent at
    // whatever size that has.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(engine::Color::Black().WithAlpha(0.0f));
    image.SetRaycastTarget(true);
    GiveSortingCanvas(object, panelSortinglayer);
    return image;
}

// --- closing -----------------------------------------------------------------------------------

void BaseScene::ClosePopup(Popup& popup) {
    const engine::Ref<engine::GameObject> entry(popup.gameObject());
    std::erase(currentPopups, entry);
    const engine::Ref<engine::Image> panel = popup.panel_;
    // Cleared so that closing the same popup again passes an empty reference, which ReleasePanel
    // ignores.
    popup.panel_.Reset();
    ReleasePanel(panel, kPanelFadeSeconds);
}

void BaseScene::FadePanel(float time) {
    if (currentPanels.empty()) return;
    const engine::Ref<engine::Image> panel = currentPanels.back();
    // The panel's owner is searched for and unlinked, so that its later close does not try to
    // release this panel again.
    for (const engine::Ref<engine::GameObject>& entry : currentPopups) {
        engine::GameObject* object = entry.Get();
        Popup* owner = object != nullptr ? object->GetComponent<Popup>() : nullptr;
        if (owner != nullptr && owner->panel_ == panel) owner->panel_.Reset();
    }
    ReleasePanel(panel, time);
}

void BaseScene::FadePanel(Popup& owner, float time) {
    const engine::Ref<engine::Image> panel = owner.panel_;
    owner.panel_.Reset();
    ReleasePanel(panel, time);
}

void BaseScene::CloseCurrentPopup() {
    if (currentPopups.empty()) return;
    engine::GameObject* top = currentPopups.back().Get();
    if (Popup* popup = top != nullptr ? top->GetComponent<Popup>() : nullptr) popup->Close();
}

void BaseScene::ClearAllPopup() {
    // Both lists are emptied before anything is destroyed, so code that calls back into the scene
    // finds nothing left to close. loading_ is not touched, so a template still loading can open
    // its popup afterwards.
    const std::vector<engine::Ref<engine::Image>> panels = std::move(currentPanels);
    const std::vector<engine::Ref<engine::GameObject>> popups = std::move(currentPopups);
    currentPanels.clear();
    currentPopups.clear();
    for (const engine::Ref<engine::Image>& panel : panels) {
        if (engine::Image* image = panel.Get()) world().Destroy(image->gameObject());
    }
    for (const engine::Ref<engine::GameObject>& entry : popups) {
        engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        if (Popup* popup = object->GetComponent<Popup>()) popup->panel_.Reset();
        world().Destroy(*object);
    }
}

void BaseScene::ReleasePanel(const engine::Ref<engine::Image>& panel, float time) {
    if (panel.Id().generation == 0) return;  // no panel
    const auto stacked = std::find(currentPanels.begin(), currentPanels.end(), panel);
    if (stacked == currentPanels.end()) return;  // released before
    // Taken off before the fade starts, so a second release stops at the test above and the panel
    // fades only once.
    currentPanels.erase(stacked);
    if (engine::Image* image = panel.Get()) FadeOutAndDestroy(*image, time);
}

void BaseScene::FadeOutAndDestroy(engine::Image& panel, float time) {
    const engine::Ref<engine::GameObject> object(panel.gameObject());
    FadeOut(panel, time, Callback<>([object] {
                if (engine::GameObject* alive = object.Get()) alive->world().Destroy(*alive);
            }));
}

// --- fades -------------------------------------------------------------------------------------

engine::RoutineHandle BaseScene::FadeIn(engine::Image& image, float time, Callback<> callback) {
    std::erase_if(fadeIns_, [](const FadeInEntry& entry) { return !entry.routine.IsRunning(); });
    const engine::RoutineHandle routine = StartRoutine(IEFadeIn(engine::Ref<engine::Image>(image), time, std::move(callback)));
    // With a time of 0 the fade is over before StartRoutine returns, and there is nothing to stop
    // later.
    if (routine.IsRunning()) fadeIns_.push_back({image.Id(), routine});
    return routine;
}

engine::Routine BaseScene::IEFadeIn(engine::Ref<engine::Image> image, float time, Callback<> callback) {
    float elapsed = 0.0f;
    // With a time of 0.5 and frames of 0.25 s, alpha is 0, then half of kPanelAlpha; the loop then
    // ends and the full value is set exactly. If the image goes away midway, the callback does not
    // run.
    while (elapsed < time) {
        engine::Image* target = image.Get();
        if (target == nullptr) co_return;
        SetAlpha(*target, Lerp(0.0f, kPanelAlpha, elapsed / time));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    engine::Image* target = image.Get();
    if (target == nullptr) co_return;
    SetAlpha(*target, kPanelAlpha);
    callback();
}

engine::RoutineHandle BaseScene::FadeOut(engine::Image& image, float time, Callback<> onComplete) {
    // A running fade-in sets the alpha each frame too, so it has to stop before the fade-out takes
    // over.
    StopFadeIn(image);
    // Also catches NaN, so IEFadeOut only ever divides by a positive time from here.
    if (!(time > 0.0f)) {
        SetAlpha(image, 0.0f);
        onComplete();
        return {};
    }
    return StartRoutine(IEFadeOut(engine::Ref<engine::Image>(image), time, std::move(onComplete)));
}

engine::Routine BaseScene::IEFadeOut(engine::Ref<engine::Image> image, float time, Callback<> onComplete) {
    engine::Image* target = image.Get();
    if (target == nullptr) co_return;
    // Fading from the present alpha, not from kPanelAlpha, avoids a jump when a panel is closed
    // halfway through its fade-in.
    const float start = target->color().a;
    SetAlpha(*target, start);
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        target = image.Get();
        if (target == nullptr) co_return;
        t += engine::Time::DeltaTime() / time;
        // The last step writes no alpha of 0; it goes straight to the completion, which for panels
        // destroys the object.
        if (t >= 1.0f) break;
        SetAlpha(*target, Lerp(start, 0.0f, t));
    }
    onComplete();
}

void BaseScene::StopFadeIn(const engine::Image& image) {
    for (const FadeInEntry& entry : fadeIns_) {
        // Entries are stopped first and erased afterwards, so the list does not change while it is
        // being walked.
        if (entry.image == image.Id()) StopRoutine(entry.routine);
    }
    std::erase_if(fadeIns_, [&image](const FadeInEntry& entry) { return entry.image == image.Id(); });
}
