/*
 * Drives a badge that alternates between hidden and shown on one repeating countdown, and turns a
 * tap on it into a drawn power-up. Each change of state goes through Slide, currentState and
 * ArmCountdown, so a timer is always pending after Start. OfferStep makes the timed changes and
 * OnX2BoosterButtonClick the tapped one. The tap stores its draw in currentItem, which
 * ReceivedReward reads later, when the popup reports a watched video.
 */
#include "features/x2offer/X2BoosterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/text/NumberText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "features/birdfly/BirdFlyManager.h"
#include "features/birdfly/ShortCountdown.h"
#include "features/powerups/PowerUpManager.h"
#include "features/spin/WeightedPick.h"
#include "features/x2offer/X2BoosterPopup.h"
#include "framework/GameConfigManager.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "shell/GameSceneLinks.h"
#include "shell/Menu.h"
#include "shell/TutorialManager.h"

namespace {

bool SpinResultPending() { return GameSceneLinks::Ask(GameSceneLinks::Get().WaitingToShowRewardPopup); }

bool BirdClicking() {
    const BirdFlyManager* bird = BirdFlyManager::instance.Get();
    return bird != nullptr && bird->clicking;
}

}  // namespace

// --- life ---------------------------------------------------------------------------------------

void X2BoosterManager::Awake() { instance = engine::Ref<X2BoosterManager>(*this); }

void X2BoosterManager::OnDestroy() {
    // Only the registered object clears the handle, so destroying an older manager can't
    // unregister a newer one.
    if (instance.Is(this)) instance.Reset();
}

void X2BoosterManager::Start() {
    // A data set assigned before Start is kept; the shared asset is only the default.
    if (x2BoosterData == nullptr) x2BoosterData = &X2BoosterData::Instance();
    currentState = X2BoosterState::Died;
    ArmCountdown(GameConfigManager::Config().x2BoosterStartDelay, false);
    // Only the height is taken from the camera; each place keeps the x and z set in the scene. It
    // is computed once, so a later camera change doesn't move the places.
    const float y = world().GetSystem<engine::DrawSystem>().camera().ViewportToWorld({0.0f, 0.85f}).y;
    for (const engine::Ref<engine::Transform>& place : {imageRect, hidingPos, showingPos}) {
        if (engine::Transform* t = place.Get()) {
            engine::Vector3 at = t->position();
            at.y = y;
            t->SetPosition(at);
        }
    }
    engine::Transform* badge = imageRect.Get();
    const engine::Transform* hidden = hidingPos.Get();
    // This has to follow the loop, because it copies hidingPos after its height was corrected.
    if (badge != nullptr && hidden != nullptr) badge->SetPosition(hidden->position());
}

void X2BoosterManager::Update() {
    if (timer && ShortCountdown::ClockWentBack(*timer, world().clock().UtcNowTicks())) {
        engine::Log::Warning("X2BoosterManager: the wall clock went back; the countdown starts afresh");
        // The span is read from the old timer before ArmCountdown replaces it. The text callback
        // is attached again only in Show, the one state in which the countdown is on screen.
        ArmCountdown(ShortCountdown::SpanSeconds(*timer), currentState == X2BoosterState::Show);
    }
}

// --- the countdown and the offer's step -----------------------------------------------------------

void X2BoosterManager::ArmCountdown(int seconds, bool showCountdown) {
    // The running timer is invalidated before the handle is replaced; otherwise the old countdown
    // could still complete and run OfferStep a second time. Callbacks are attached to the new
    // timer before it is scheduled. The multiplication is done in 64 bits, since a second is many
    // ticks and an int would overflow.
    if (timer && timer->isActive) timer->Invalidate();
    timer = Timer::Create(*this, std::string(Key) + "timer", false);
    if (timer->isActive) timer->Invalidate();  // stored by an earlier run: the offer starts afresh
    timer->OnComplete += Callback<>(*this, &X2BoosterManager::OfferStep);
    if (showCountdown) timer->OnUpdate += Callback<>(*this, &X2BoosterManager::ShowCountdown);
    timer->ScheduleTimer(static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
}

// A missing tutorial manager refuses the offer, as the tutorial can't be known to be done, while a
// missing power-up registry counts as no effect running.
bool X2BoosterManager::MayShow() const {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    const PowerUpManager* registry = PowerUpManager::Instance();
    return tutorial != nullptr && tutorial->TutorialDone() && !SpinResultPending() &&
           (registry == nullptr || !registry->AnyPowerupActive()) && x2BoosterData != nullptr && !x2BoosterData->x2Boosters.empty();
}

// Called when the countdown completes. Each branch arms the next one, and a branch that didn't
// would stop the offer for good. The state is set before arming, and ShowCountdown is called once
// by hand so that the badge doesn't slide in with the previous text until the first tick.
void X2BoosterManager::OfferStep() {
    const int restart = GameConfigManager::Config().x2BoosterTimeRestart;
    if (currentState == X2BoosterState::Show) {
        Slide(hidingPos);
        currentState = X2BoosterState::Died;
        ArmCountdown(restart, false);
    } else if (MayShow()) {
        Slide(showingPos);
        currentState = X2BoosterState::Show;
        ArmCountdown(restart, true);
        ShowCountdown();
    } else {
        ArmCountdown(restart, false);
    }
}

void X2BoosterManager::ShowCountdown() {
    engine::Text* text = timeText.Get();
    if (text == nullptr || !timer || !timer->isActive) return;
    int64_t total = timer->GetTimeLeft() / engine::kTicksPerSecond;
    // At the instant it is armed the whole span lies ahead, which the timer's remainder folds to 0.
    if (timer->expiryTime - world().clock().UtcNowTicks() >= timer->setTimeSpan) total = timer->setTimeSpan / engine::kTicksPerSecond;
    text->SetText(engine::NumberText::FormatPadded(total / 60, 2) + ":" + engine::NumberText::FormatPadded(total % 60, 2));
}

void X2BoosterManager::Slide(const engine::Ref<engine::Transform>& to) {
    engine::Transform* badge = imageRect.Get();
    const engine::Transform* place = to.Get();
    if (badge == nullptr || place == nullptr) return;
    // The running slide is stopped first, so two tweens never pull the badge to different places;
    // the new one starts from wherever the badge is.
    slide_.Kill();
    slide_ = engine::Tweens::Move(*badge, place->position(), kSlideSeconds);
}

// --- the tap and the grant ------------------------------------------------------------------------

void X2BoosterManager::OnX2BoosterButtonClick() {
    if (BirdClicking() || currentState == X2BoosterState::Died || SpinResultPending()) return;
    // TryClick comes after the other checks because it closes the shared gate: an ignored tap must
    // not block other buttons.
    if (!Bootstrap::TryClick("Level up")) return;
    // Drawn before the popup opens, since ReceivedReward grants whatever currentItem holds.
    currentItem = DrawItem();
    BaseScene* scene = baseScene.Get();
    if (scene == nullptr) {
        if (const Menu* menu = Menu::instance.Get()) scene = menu->baseScene.Get();
    }
    if (scene != nullptr) {
        scene->OpenPopup<X2BoosterPopup>(kPopupPath, Callback<X2BoosterPopup&>(*this, [](X2BoosterPopup& popup) { popup.OnOpen(); }));
    } else {
        engine::Log::Error("X2BoosterManager: no scene to open the offer's popup in");
    }
    Slide(hidingPos);
    currentState = X2BoosterState::Died;
    ArmCountdown(GameConfigManager::Config().x2BoosterNewTimeRestart, false);
}

void X2BoosterManager::OnPlaySoundTapToButton() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

int X2BoosterManager::RandomItem(const std::vector<int>& weights) const { return WeightedPick::RandomItem(weights); }

// Returns null for an empty list. The weights are copied in the order of the sorted pointers, so
// the picked index fits both lists; a negative pick falls back to index 0. The pointer is kept in
// currentItem after the call, so the offer list must not be changed while a popup may still grant
// it.
const X2BoosterItem* X2BoosterManager::DrawItem() {
    if (x2BoosterData == nullptr || x2BoosterData->x2Boosters.empty()) return nullptr;
    const std::vector<X2BoosterItem*> sorted =
        WeightedPick::SortByWeight(x2BoosterData->x2Boosters, [](const X2BoosterItem& item) { return item.weight; });
    std::vector<int> weights;
    weights.reserve(sorted.size());
    for (const X2BoosterItem* item : sorted) weights.push_back(item->weight);
    const int picked = RandomItem(weights);
    return sorted[static_cast<size_t>(picked < 0 ? 0 : picked)];
}

// Doesn't clear currentItem, so each call grants again; the popup's own flag limits it to one
// grant per popup.
void X2BoosterManager::ReceivedReward() {
    const PowerUpManager* registry = PowerUpManager::Instance();
    TimedPowerup* powerUp = registry != nullptr && currentItem != nullptr ? registry->Get(currentItem->type) : nullptr;
    if (powerUp == nullptr) {
        engine::Log::Error("X2BoosterManager: no drawn power-up to double");
        return;
    }
    powerUp->ActivateXn(2);
    powerUp->StartWaiting();
}
