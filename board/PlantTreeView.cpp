/*
 * Draws one board tree and turns input and time into oxygen, coins and effects. SetData binds a
 * slot and picks one of three states: empty, planting behind a countdown, or grown with an avatar
 * and a production routine that ticks once a second. OnPlantProgressCompleted leads from planting
 * to producing, and OnUpgradeTree changes the look or plays effects. Pointer events earn oxygen or
 * scroll the board outside move mode, and drive the mover's drag inside it. A landing tree writes
 * itself into the board model through TakeSlotOf, while managers and hooks are looked up at each
 * use and mostly skipped when absent.
 */
#include "board/PlantTreeView.h"

#include <algorithm>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardItemSlotView.h"
#include "board/BoardItemView.h"
#include "board/BoardManager.h"
#include "board/BoardView.h"
#include "board/BubbleView.h"
#include "board/EffectPool.h"
#include "board/FxTap.h"
#include "board/LevelManager.h"
#include "board/OxigenView.h"
#include "board/ParticleEvolveTree.h"
#include "board/ParticlePlantTree.h"
#include "board/ParticleUpgradeTree.h"
#include "board/PlantTree.h"
#include "board/PlantWaitting.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "board/TreeBugHooks.h"
#include "board/TreeGrownOpener.h"
#include "board/TreeMoverHooks.h"
#include "engine/anim/Rigs.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialStep.h"

namespace {

constexpr const char* kPlaceholderRig = "Tree_Placeholder";

TutorialManager* Tutorial() { return TutorialManager::instance.Get(); }

// A true result also proves that the tutorial manager exists, so callers dereference Tutorial()
// right after it without a check of their own.
bool StepShowing(TutorialType type) {
    TutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->CanActivate(type, false, false);
}

bool AnyStepOnScreen() {
    TutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && !tutorial->TutorialDone() && tutorial->TutorialShow() &&
           tutorial->CurrentTutorialType() != TutorialType::None;
}

bool AnyBoosterActive() {
    return GameSetting::antiBugActive || GameSetting::miracleRainActive || GameSetting::beLikeBeeActive;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------------------

void PlantTreeView::Start() {
    // OnDestroy has to mirror both registrations with the same event, object and method. A
    // listener left behind would be called on a destroyed view.
    EventDispacher<PlantTreeData>::AddListener(EventName::On_Upgrade_Tree,
                                               Callback<PlantTreeData>(*this, &PlantTreeView::OnUpgradeTree));
    EventDispacher<std::string>::AddListener(
        EventName::On_Watch_Video_Completed_From_TreeView,
        Callback<std::string>(*this, &PlantTreeView::OnWatchVideoCompletedFromTreeView));
}

void PlantTreeView::OnDestroy() {
    EventDispacher<PlantTreeData>::RemoveListener(EventName::On_Upgrade_Tree,
                                                  Callback<PlantTreeData>(*this, &PlantTreeView::OnUpgradeTree));
    EventDispacher<std::string>::RemoveListener(
        EventName::On_Watch_Video_Completed_From_TreeView,
        Callback<std::string>(*this, &PlantTreeView::OnWatchVideoCompletedFromTreeView));
}

// --- binding -----------------------------------------------------------------------------------------

bool PlantTreeView::IsPlanting() const {
    const PlantTree* tree = PlantedTree();
    return tree != nullptr && tree->Planting();
}

double PlantTreeView::Amount() const {
    // An empty slot yields 0 instead of failing. Otherwise the tree's oxygen is scaled by the
    // shared booster factor: 20 oxygen at a factor of 1.5 gives 30.
    const PlantTree* tree = PlantedTree();
    return tree != nullptr ? tree->GetOxigen() * GameSetting::boosterProduction : 0.0;
}

void PlantTreeView::SetData(std::shared_ptr<BoardItemSlot> boundSlot) {
    slot = std::move(boundSlot);
    // The counters and flags are reset before the empty-slot exit, so a view bound to another slot
    // never carries over the tap counts of its previous tree.
    looked = !HoldsSpecies();
    isAutoTap = false;
    totalTapForBug = 0;
    totalTapForTutorial = 0;
    if (looked) return;
    PlantTree& tree = *PlantedTree();
    if (tree.Planting()) {
        if (PlantWaitting* panel = plantWaitting.Get()) {
            panel->gameObject().SetActive(true);
            // The countdown takes whole seconds: the fraction of the design time is dropped.
            panel->StartWaitting(tree.tree->Key(), static_cast<int>(tree.tree->TimePlant()));
        }
        // A planting tree stops here: it gets no avatar, idle loop or production.
        // OnPlantProgressCompleted starts its production later.
        SpawnPlantEffect();
        return;
    }
    // A grown tree never keeps a countdown panel over it.
    if (PlantWaitting* panel = plantWaitting.Get()) panel->gameObject().SetActive(false);
    originParent = transform().parent();
    // The avatar has to exist before the animation is chosen below, because ShowAvatar replaces
    // the skeleton component that the loop is set on.
    ShowAvatar(tree.tree->AvatarSkeleton(tree.CurrentLevel()));
    if (tree.tree->SpecialTree() || tree.tree->GiftTree()) ActivateSpecialTreeParticle();
    if (AnyBoosterActive()) {
        RunAnimBuffed();
    } else if (engine::SkeletonAnimation* skeleton = avatar.Get(); skeleton && skeleton->IsInitialized()) {
        // Track 0 carries the endless loop (idle or buffed). Track 1 is left to the short tap
        // animation, so a tap never interrupts the loop.
        skeleton->SetAnimation(0, idleAnim, true);
        currentAnimLoopState = PlantTreeAnimState::Idle;
    }
    RestartProduction();
    // The bug hooks hear of the view last, when its slot, avatar and production are already in
    // place.
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->Bound(*this);
}

void PlantTreeView::ShowAvatar(const std::string& rigName) {
    // The old look goes first, even when there is no holder to put a new one on; in that case the
    // view ends with no avatar and an empty rig name.
    RemoveAvatar();
    engine::GameObject* holder = avatarObject.Get();
    if (holder == nullptr) return;
    engine::SkeletonAnimation& skeleton = holder->AddComponent<engine::SkeletonAnimation>();
    avatar = skeleton;
    // A look the content does not have yet shows the plain stand-in tree, or nothing.
    if (engine::Rigs::Has(rigName)) {
        skeleton.Initialize(engine::Rigs::Find(rigName));
    } else if (engine::Rigs::Has(kPlaceholderRig)) {
        skeleton.Initialize(engine::Rigs::Find(kPlaceholderRig));
    }
    avatarRigName = rigName;
}

void PlantTreeView::RemoveAvatar() {
    // Destroyed at once rather than at the end of the frame, since ShowAvatar adds the next
    // skeleton to the same holder within the same call.
    if (engine::SkeletonAnimation* skeleton = avatar.Get()) world().DestroyImmediate(*skeleton);
    avatar.Reset();
    avatarRigName.clear();
}

// --- production --------------------------------------------------------------------------------------

void PlantTreeView::RestartProduction() {
    // Stopping first keeps a single loop per view. Two loops running side by side would pay the
    // tree twice a second.
    StopProduction();
    coUpdateRuntime = StartRoutine(IEUpdate(engine::Ref<PlantTreeView>(*this)));
}

void PlantTreeView::StopProduction() {
    StopRoutine(coUpdateRuntime);
    coUpdateRuntime = {};
}

// The routine holds a Ref instead of a plain pointer and resolves it again after each wait, so it
// ends by itself once the view is gone.
engine::Routine PlantTreeView::IEUpdate(engine::Ref<PlantTreeView> self) {
    // The random phase spreads the ticks of trees that were bound in the same frame. With a phase
    // of 0.3 the first tick comes after 0.7 seconds and the following ones a second apart.
    const float phase = engine::Random::Value01();
    co_await engine::WaitForSeconds(1.0f - phase);
    while (true) {
        PlantTreeView* view = self.Get();
        if (view == nullptr) co_return;
        // A tree that is not grown skips the tick without ending the loop.
        if (view->IsGrown()) view->AddOxigenAutoUpdate(view->PlantedTree()->tree->OxigenSpawnPosY(view->PlantedTree()->seed));
        // One wait of a whole second keeps the phase: two shorter waits would each round up to a frame.
        co_await engine::WaitForSeconds(1.0f);
    }
}

void PlantTreeView::AddOxigenAutoUpdate(float posY) {
    double amount = 0.0;
    // During auto-tap the passive tick pays nothing, because AddOxigenAutoTap credits the tree
    // instead. The amount then stays 0 for the text spawned below.
    if (!isAutoTap) {
        amount = Amount();
        if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(amount);
        LevelManager::Instance().AddOxigen(amount);
    }
    // This check comes after the payment on purpose: a tree hidden by the culling still earns and
    // only saves its visual effects.
    if (hideByOptimize) return;
    SpawnOxigen(posY, amount);
    SpawnBubble();
}

void PlantTreeView::AddOxigen() {
    if (engine::SkeletonAnimation* skeleton = avatar.Get(); skeleton && skeleton->IsInitialized()) {
        // The zero mix time makes the tap animation start at once, without blending, so quick
        // repeated taps each show.
        skeleton->SetAnimation(1, tapMixAnim, false).SetMixDuration(0.0f);
    }
    const double amount = Amount();
    if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(amount);
    LevelManager::Instance().AddOxigen(amount);
    // There is no null check here: the caller must make sure that a tree is planted, as
    // OnPointerClick does with IsGrown.
    SpawnOxigen(PlantedTree()->tree->OxigenSpawnPosY(PlantedTree()->seed), amount);
}

void PlantTreeView::AutoTap() {
    if (!HoldsSpecies()) return;
    // The flag stays set after this call and mutes the payment of the passive tick until
    // StopAutoTap or LeaveAutoTapList clears it.
    isAutoTap = true;
    AddOxigenAutoTap();
}

void PlantTreeView::AddOxigenAutoTap() {
    const double amount = Amount();
    // Only the level manager is credited here. Unlike AddOxigen, this path does not add coins to
    // the wallet and plays no tap animation.
    LevelManager::Instance().AddOxigen(amount);
    if (hideByOptimize) return;
    SpawnOxigen(PlantedTree()->tree->OxigenSpawnPosY(PlantedTree()->seed), amount);
}

void PlantTreeView::StopAutoTap() {
    if (HoldsSpecies()) isAutoTap = false;
}

void PlantTreeView::SpawnOxigen(float posY, double amount) {
    // posY is a height in the view's own space. TransformPoint turns it into a world point, so the
    // text follows the view's position and scale.
    const engine::Vector3 at = transform().TransformPoint({0.0f, posY, 0.0f});
    engine::GameObject* spawned = EffectPool::SpawnAt(bugTutorialShowByThis ? "OxigenTutorial" : "Oxigen",
                                          &ObjectPoolManager::oxigenPrefab, at);
    if (spawned == nullptr) return;
    const PlantTree* tree = PlantedTree();
    // The text takes the bug colour only while the tree has a bug and the anti-bug booster is off;
    // the booster hides the bug's mark without clearing the bug itself.
    const bool bugColour = tree != nullptr && tree->bug && !GameSetting::antiBugActive;
    if (OxigenView* text = spawned->GetComponent<OxigenView>()) text->Init(amount, bugColour, bugTutorialShowByThis);
}

void PlantTreeView::SpawnBubble() {
    const engine::Vector3 at = transform().TransformPoint({0.0f, -150.0f, 0.0f});
    engine::GameObject* spawned = EffectPool::SpawnAt(bugTutorialShowByThis ? "BubbleTutorial" : "Bubble",
                                          &ObjectPoolManager::bubblePrefab, at);
    if (spawned == nullptr) return;
    if (BubbleView* bubble = spawned->GetComponent<BubbleView>()) bubble->Init(bugTutorialShowByThis);
}

void PlantTreeView::SpawnTapFx(engine::Vector3 worldPoint) {
    // During these four steps the mark is taken under its own pool name and told so in Init, which
    // keeps tutorial marks apart from the ordinary ones.
    const bool tutorial = StepShowing(TutorialType::TapToGetMoreTokens) || StepShowing(TutorialType::TapToUpgradeTree) ||
                          StepShowing(TutorialType::TapToUpgradeX10Tree) || StepShowing(TutorialType::BugTutorial);
    engine::GameObject* spawned =
        EffectPool::SpawnAt(tutorial ? "FxTapTutorial" : "FxTap", &ObjectPoolManager::fxTapPrefab, worldPoint);
    if (spawned == nullptr) return;
    if (FxTap* mark = spawned->GetComponent<FxTap>()) mark->Init(tutorial);
}

// --- taps --------------------------------------------------------------------------------------------

engine::Vector3 PlantTreeView::WorldPointOf(const engine::PointerEventData& data) const {
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    // The screen point is projected at a depth of 10 and then flattened to z 0, so points from
    // different pointer events differ only in x and y.
    engine::Vector3 point = camera.ScreenToWorld({data.position.x, data.position.y, 10.0f});
    point.z = 0.0f;
    return point;
}

void PlantTreeView::OnPointerClick(engine::PointerEventData& data) {
    // In move mode a press belongs to the drag, so the click that may follow it must not earn
    // anything.
    if (TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get(); mover && mover->IsMoveMode()) return;
    if (!IsGrown()) return;
    AddOxigen();
    SpawnTapFx(WorldPointOf(data));
    bool bugTookIt = false;
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugTookIt = bugs->Tapped(*this);
    if (StepShowing(TutorialType::TapToGetMoreTokens)) {
        ++totalTapForTutorial;
        // An exact match, not "at least 5", lets the fifth tap schedule the follow-up once; a
        // sixth tap finds the counter at 6 and does nothing. SetData starts the count again.
        if (totalTapForTutorial == 5) {
            TutorialManager* tutorial = Tutorial();
            tutorial->Deactivate(TutorialType::TapToGetMoreTokens);
            engine::Ref<TutorialManager> manager(*tutorial);
            // The task is tied to the tutorial manager and captures nothing of this view, so the
            // next step does not depend on the tapped tree still being there half a second later.
            TaskUtil::Schedule(*tutorial, Callback<>([manager] {
                                   if (TutorialManager* live = manager.Get()) {
                                       live->Activate(TutorialType::TapToContinueAfterGetMoreTokens);
                                   }
                               }),
                               0.5f);
        }
    }
    // The tap sound is left out when the bug hooks claimed the tap, unless the anti-bug booster is
    // active, in which case it plays regardless.
    if (!bugTookIt || GameSetting::antiBugActive) {
        if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayTapToTree();
    }
}

// --- loop animations ---------------------------------------------------------------------------------

void PlantTreeView::RunAnimBuffed() {
    if (!HoldsSpecies()) return;
    if (engine::SkeletonAnimation* skeleton = avatar.Get(); skeleton && skeleton->IsInitialized()) {
        skeleton->SetAnimation(0, buffedAnim, true);
    }
    // The state is recorded even when no skeleton is ready, because OnUpgradeTree reads it to
    // decide whether it may replay the level-up animation.
    currentAnimLoopState = PlantTreeAnimState::Buffed;
}

void PlantTreeView::StopAnimBuffed() {
    engine::SkeletonAnimation* skeleton = avatar.Get();
    if (!HoldsSpecies() || skeleton == nullptr) return;
    // Idle is queued behind the buffed loop and blended in over 0.2 seconds instead of being set
    // directly, which avoids a visible jump.
    if (skeleton->IsInitialized()) skeleton->AddAnimation(0, idleAnim, true).SetMixDuration(0.2f);
    currentAnimLoopState = PlantTreeAnimState::Idle;
}

void PlantTreeView::PlayLevelUpAnimation() {
    if (AnyBoosterActive()) {
        RunAnimBuffed();
        return;
    }
    if (engine::SkeletonAnimation* skeleton = avatar.Get(); skeleton && skeleton->IsInitialized()) {
        skeleton->SetAnimation(0, buffedAnim, false);
        skeleton->AddAnimation(0, idleAnim, true);
    }
    // The state already says Idle while the one-shot buffed clip still plays. The next upgrade can
    // therefore replay it; Buffed is kept for the endless booster loop.
    currentAnimLoopState = PlantTreeAnimState::Idle;
}

// --- upgrades ----------------------------------------------------------------------------------------

void PlantTreeView::OnUpgradeTree(const PlantTreeData& data) {
    const PlantTree* tree = PlantedTree();
    // The event reaches each listening view, so the view picks out its own tree. Copies of one
    // species share a key and are told apart by their seed: key "a" with seed 2 does not match key
    // "a" with seed 3.
    const bool mine = tree != nullptr && tree->tree != nullptr && tree->tree->Key() == data.key && tree->seed == data.seed;
    if (mine && tree->tree->CurrentLevel() > 1) ScrollToParentItem();
    if (!mine) return;
    // Right after the tree tab slid open the board is still settling under it: the upgrade's effects
    // wait half a second so the player sees them (and the upgrade tutorial moves on after them).
    Tab* tab = Tab::instance.Get();
    const bool tabJustOpened = tab != nullptr && tab->OpenTabTreeFirstTime();
    // Three cases follow: no avatar yet (first look, evolve particle only), a different rig name
    // (new look with both effects), and the same look (upgrade effect alone). Only the last two
    // wait for the tab to settle.
    if (!avatar) {
        ShowAvatar(data.avatar);
        if (tree->tree->SpecialTree() || tree->tree->GiftTree()) ActivateSpecialTreeParticle();
        PlayLevelUpAnimation();
        SpawnEvolveParticle();
        CheckShowGrownPopup();
    } else if (avatarRigName != data.avatar) {
        ShowAvatar(data.avatar);
        PlayLevelUpAnimation();
        if (tabJustOpened) {
            TaskUtil::Schedule(*this, Callback<>(*this, [this] {
                                   SpawnEvolveParticle();
                                   SpawnUpgradeEffect(true);
                               }),
                               kTabSettleSeconds);
        } else {
            SpawnEvolveParticle();
            SpawnUpgradeEffect(true);
        }
        CheckShowGrownPopup();
    } else {
        if (tabJustOpened) {
            // Copied out because data is a reference that need not outlive this call, while the
            // task runs later.
            const bool x10 = data.upgradeX10;
            TaskUtil::Schedule(*this, Callback<>(*this, [this, x10] { DelayedUpgradeEffect(x10); }), kTabSettleSeconds);
        } else {
            SpawnUpgradeEffect(data.upgradeX10);
        }
        // With an unchanged look the popup is considered only at the maximum level; otherwise each
        // small upgrade would try to open it.
        if (tree->tree->upgrader.MaxUpgraded()) CheckShowGrownPopup();
        // A running booster loop is left alone: the one-shot clip followed by idle would replace
        // it while the booster is still active.
        if (currentAnimLoopState == PlantTreeAnimState::Idle) {
            if (engine::SkeletonAnimation* skeleton = avatar.Get(); skeleton && skeleton->IsInitialized()) {
                skeleton->SetAnimation(0, buffedAnim, false);
                skeleton->AddAnimation(0, idleAnim, true);
            }
        }
    }
    // Level 1 is where a tree joins the board's auto-tap list. Its counterpart is
    // LeaveAutoTapList, called when the tree is boxed.
    if (tree->tree->CurrentLevel() == 1) {
        if (BoardView* board = BoardView::instance.Get()) board->AddToAutoTap(*this);
    }
    // Cleared last and only by the view that owns the upgraded tree, since the others returned
    // early. Clearing it before the match was known would cost that view its delay.
    if (tab != nullptr) tab->SetOpenTabTreeFirstTime(false);
}

void PlantTreeView::DelayedUpgradeEffect(bool x10) {
    SpawnUpgradeEffect(x10);
    // The step is checked after the delay, when the effect appears, so a step that ended in the
    // meantime is not advanced.
    if (!StepShowing(TutorialType::TapToUpgradeTree)) return;
    if (TutorialStep* step = Tutorial()->CurrentTutorialStep()) step->NextStep();
}

void PlantTreeView::ScrollToParentItem() {
    // A hidden tab means no scrolling. Without any tab object the board still scrolls.
    if (const Tab* tab = Tab::instance.Get(); tab && tab->tabState == Tab::TabState::Hide) return;
    BoardView* board = BoardView::instance.Get();
    if (board != nullptr && rowView) board->MoverToTarget(*rowView.Get(), false);
}

void PlantTreeView::CheckShowGrownPopup() {
    const PlantTree* tree = PlantedTree();
    if (tree == nullptr || tree->tree == nullptr) return;
    // The waiting flag is shared by all the views, so one pending popup holds back those of other
    // trees as well.
    if (AnyStepOnScreen() || GameSetting::WaittingToShowGrowPopup) return;
    if (TutorialManager* tutorial = Tutorial()) {
        if (!tutorial->TutorialDone() || tutorial->CanActivate(TutorialType::BugTutorial, true, true)) return;
    }
    const int level = tree->tree->CurrentLevel();
    if (level < 10) return;
    // Integer division rounds the level down to a multiple of ten, capped at 50: level 37 gives
    // 30, level 64 gives 60 and then 50. The level check above keeps the bucket from falling below
    // 10.
    const int bucket = std::min(50, level / 10 * 10);
    const double earning = 2.0 * tree->tree->upgrader.GetCost(bucket);
    // Raised before the delay starts, so a second upgrade within the half second cannot queue
    // another popup. The earning is captured by value and stays as computed now.
    GameSetting::WaittingToShowGrowPopup = true;
    TaskUtil::Schedule(*this, Callback<>(*this, [earning] {
                           if (TreeGrownOpener* opener = Seam<TreeGrownOpener>::Get()) {
                               opener->OpenTreeGrownPopup(earning);
                           } else {
                               // No popup in this scene: nothing would ever clear the flag.
                               GameSetting::WaittingToShowGrowPopup = false;
                           }
                       }),
                       0.5f);
}

void PlantTreeView::SpawnEvolveParticle() {
    engine::Transform* anchor = particleEvolvePos.Get();
    // The anchor's world coordinates are used as a local position on purpose (it sits close to the
    // view's origin at the canvas' world scale).
    const engine::Vector3 at = anchor != nullptr ? anchor->position() : engine::Vector3{};
    engine::GameObject* spawned =
        EffectPool::SpawnUnder("ParticleEvolveTree", &ObjectPoolManager::particleEvolveTreePrefab, at, transform());
    if (spawned == nullptr) return;
    if (ParticleEvolveTree* effect = spawned->GetComponent<ParticleEvolveTree>()) effect->Init();
}

void PlantTreeView::SpawnUpgradeEffect(bool x10) {
    engine::Transform* anchor = particleUpgradePos.Get();
    // The effect is placed under this view's transform, so a local position is passed; without an
    // anchor it appears at the view's origin.
    const engine::Vector3 at = anchor != nullptr ? anchor->localPosition() : engine::Vector3{};
    engine::GameObject* spawned =
        EffectPool::SpawnUnder("ParticleUpgradeTree", &ObjectPoolManager::particleUpgradeTreePrefab, at, transform());
    if (spawned == nullptr) return;
    if (ParticleUpgradeTree* effect = spawned->GetComponent<ParticleUpgradeTree>()) effect->Init(x10);
}

void PlantTreeView::SpawnPlantEffect() {
    engine::Transform* anchor = particlePlantTreePos.Get();
    const engine::Vector3 at = anchor != nullptr ? anchor->localPosition() : engine::Vector3{};
    engine::GameObject* spawned =
        EffectPool::SpawnUnder("ParticlePlantTree", &ObjectPoolManager::particlePlantTreePrefab, at, transform());
    if (spawned == nullptr) return;
    // The effect is given its view, which OnPlantProgressCompleted later names in the event that
    // stops the plant particle.
    if (ParticlePlantTree* effect = spawned->GetComponent<ParticlePlantTree>()) effect->Init(*this);
}

void PlantTreeView::ActivateSpecialTreeParticle() {
    if (engine::ParticleSystem* glow = particleSpecialTree.Get()) {
        glow->gameObject().SetActive(true);
        glow->Play();
    }
}

void PlantTreeView::DeActivateSpecialTreeParticle() {
    if (engine::ParticleSystem* glow = particleSpecialTree.Get()) {
        glow->Stop();
        glow->gameObject().SetActive(false);
    }
}

// --- planting ----------------------------------------------------------------------------------------

void PlantTreeView::OnWatchVideoCompletedFromTreeView(const std::string& key) {
    const PlantTree* tree = PlantedTree();
    // Only the species key is compared, not the seed, so the reward goes to a copy that is still
    // planting; grown copies of the same species ignore it.
    if (tree == nullptr || !tree->Planting() || tree->tree->Key() != key) return;
    if (PlantWaitting* panel = plantWaitting.Get()) panel->OnWatchVideoCompleted();
    ScrollToParentItem();
}

std::string PlantTreeView::PlantEventName(const ::Tree& species, int generation) {
    const std::string name = FirebaseEventName::NamePart(species.Name());
    // Special trees are reported by name alone. Others also carry their generation, so the third
    // copy of a species is logged apart from the second.
    if (species.SpecialTree()) return FirebaseEventName::Fill(FirebaseEventName::SPECIAL_PLANT_KEY, name);
    return FirebaseEventName::Fill(FirebaseEventName::PLANT_KEY, std::to_string(generation), name);
}

void PlantTreeView::OnPlantProgressCompleted() {
    PlantTree* tree = PlantedTree();
    // Only a copy still waiting for its generation grows; a second completion finds it grown.
    if (tree == nullptr || !tree->Planting()) return;
    ::Tree& species = *tree->tree;
    const std::string key = species.Key();
    // Plant() and the dispatches below run code outside this view that may destroy it. The Ref is
    // checked after them, before members are touched again.
    engine::Ref<PlantTreeView> self(*this);
    species.Plant();
    if (!self) return;
    if (PlantWaitting* panel = plantWaitting.Get()) panel->gameObject().SetActive(false);
    StopProduction();
    EventDispacher<std::string>::Dispatch(EventName::On_Stop_Plant_Waitting, key);
    EventDispacher<PlantTreeView*>::Dispatch(EventName::On_Stop_Plant_Tree_Particle, this);
    if (!self) return;
    // Production starts afresh with a new random phase, now that the tree is planted and the
    // listeners have been told.
    RestartProduction();
    if (TutorialManager* tutorial = Tutorial(); tutorial && TutorialManager::WaittingToShowTapToGetMoreTokens()) {
        engine::Ref<TutorialManager> manager(*tutorial);
        TaskUtil::Schedule(*tutorial, Callback<>([manager] {
                               if (TutorialManager* live = manager.Get()) {
                                   live->Activate(TutorialType::TapToGetMoreTokens);
                                   // Lowered only after the step was really activated. If the
                                   // manager vanishes during the wait, the flag stays up and a
                                   // later completion can try again.
                                   TutorialManager::SetWaittingToShowTapToGetMoreTokens(false);
                               }
                           }),
                           1.0f);
    }
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        analytics->SendLogEvent(PlantEventName(species, species.Seed()));
    }
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayProgressCompleted();
}

// --- box, bugs, drag ---------------------------------------------------------------------------------

void PlantTreeView::LeaveAutoTapList() {
    // Flag and list membership go together: leaving the flag set would keep the passive tick of
    // the next tree from paying.
    isAutoTap = false;
    if (BoardView* board = BoardView::instance.Get()) board->RemoveFromAutoTap(*this);
}

void PlantTreeView::PushPlantTreeToBox() {
    if (!HoldsSpecies()) return;
    // The mover, the event's listeners and the special-tree check all run before RemoveTree,
    // because they may still need the tree in its slot. The bug hooks are told afterwards, when
    // the slot is empty.
    if (TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get()) mover->PushToBox(*this);
    EventDispacher<PlantTreeView*>::Dispatch(EventName::Box_Tree, this);
    if (PlantedTree()->tree->SpecialTree() || PlantedTree()->tree->GiftTree()) DeActivateSpecialTreeParticle();
    slot->RemoveTree();
    RemoveAvatar();
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->Boxed(*this);
    StopProduction();
    LeaveAutoTapList();
    // A boxed view may have been dragged far from its slot, so it is put back at the slot's
    // origin, ready for the next tree.
    transform().SetLocalPosition({});
}

// This and the next three methods only forward to the bug hooks; in a scene without them they do
// nothing.
void PlantTreeView::ActivateAntiBug() {
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->ActivateAntiBug(*this);
}

void PlantTreeView::DeActivateAntiBug() {
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->DeActivateAntiBug(*this);
}

void PlantTreeView::SpawnBug() {
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->SpawnBug(*this);
}

void PlantTreeView::InitBugTimer() {
    if (TreeBugHooks* bugs = Seam<TreeBugHooks>::Get()) bugs->InitBugTimer(*this);
}

void PlantTreeView::ApplyDataWhenPause() {
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    if (mover == nullptr || !mover->IsMoveMode() || !moving) return;
    // Lowered before EndDrag, so a pointer-up that still arrives afterwards takes the long-press
    // branch and cannot end the drag twice. Unlike OnPointerUp, this path never boxes the tree.
    moving = false;
    mover->EndDrag(*this);
    if (BoardView* board = BoardView::instance.Get()) board->draggingPlantTreeView.Reset();
}

void PlantTreeView::ApplyNewData(engine::Transform& newParent, bool backToInitPos) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayMoveTree();
    ApplyData(newParent, backToInitPos);
}

void PlantTreeView::ApplyData(engine::Transform& newParent, bool backToInitPos) {
    animating = true;
    // Going back to its own place leaves the parent and the model untouched and only slides the
    // view home. Otherwise the slot is taken before the slide, so the model is already right while
    // the view is still moving.
    if (!backToInitPos) TakeSlotOf(newParent);
    engine::Tweens::KillTarget(transform(), true);
    engine::Tweens::MoveLocal(transform(), {0.0f, 0.0f, 0.0f}, kDropSeconds)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete([self = engine::Ref<PlantTreeView>(*this)] {
            PlantTreeView* view = self.Get();
            if (view == nullptr) return;
            view->animating = false;
            if (BoardView* board = BoardView::instance.Get()) board->ApplyNewOptimizeUIGroupItem();
        });
}

void PlantTreeView::TakeSlotOf(engine::Transform& newParent) {
    BoardItemSlotView* slotView = newParent.gameObject().GetComponent<BoardItemSlotView>();
    if (slotView == nullptr || slot == nullptr) {
        engine::Log::Error("PlantTreeView: a tree can only land on a slot");
        return;
    }
    // Every slot is made from one template: keep the place this view has among its slot's children, so
    // the new slot draws as before (its mound behind the tree, its plant button in front).
    const int place = transform().GetSiblingIndex();
    // The world position is kept on the change of parent, so the tree does not jump; the tween in
    // ApplyData then slides it from there to the new slot's origin.
    transform().SetParent(&newParent, true);
    transform().SetSiblingIndex(place);
    slotView->plantTreeView = *this;
    // A new slot object is made instead of writing into the one already there, because another
    // view may still read its tree from that one. When T1 moves into the dragged tree's slot, the
    // dragged view still needs its old object to carry its own tree along later.
    auto landed = std::make_shared<BoardItemSlot>(slotView->slot ? slotView->slot->Index() : 0);
    landed->AddTree(slot->GetPlantTree());
    BoardManager* model = BoardManager::Instance();
    // The place is looked up through the slot object being replaced, so this must happen before
    // slotView->slot is reassigned at the end.
    const std::optional<BoardIndex> at =
        model != nullptr && slotView->slot ? model->GetBoardItemSlotIndex(*slotView->slot) : std::nullopt;
    if (at) {
        model->boardItems[static_cast<size_t>(at->boardItemIndex)]->ReplaceSlot(at->BoardItemSlotIndex, landed);
    } else {
        engine::Log::Error("PlantTreeView: the slot a tree lands on is not on the board; only the view moves");
    }
    slotView->slot = landed;
}

void PlantTreeView::PassToScroll(engine::PointerEventData& data, int kind) {
    BoardView* board = BoardView::instance.Get();
    engine::ScrollRect* scroll = board != nullptr ? board->mScrollRect.Get() : nullptr;
    if (scroll == nullptr) return;
    // Kind 0 begins a scroll, 1 continues it and any other value ends it. The view receives the
    // pointer events itself, so without this forwarding a swipe that starts on a tree would not
    // scroll the board.
    if (kind == 0) {
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
    } else if (kind == 1) {
        scroll->OnDrag(data);
    } else {
        scroll->OnEndDrag(data);
    }
}

void PlantTreeView::OnPointerDown(engine::PointerEventData& data) {
    if (!IsGrown()) return;
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    const engine::Vector3 point = WorldPointOf(data);
    if (mover == nullptr || !mover->IsMoveMode()) {
        // Outside move mode a press may become a long press, which is not offered while a tutorial
        // step is on screen.
        if (mover != nullptr && !AnyStepOnScreen()) mover->LongPressShow(*this, point.x, point.y);
        initDragY = point.y;
        return;
    }
    // A tree still sliding into its slot cannot be grabbed; the end of the slide in ApplyData
    // allows it again.
    if (animating) return;
    mover->BeginDrag(*this, point);
    if (BoardView* board = BoardView::instance.Get()) board->draggingPlantTreeView = *this;
    // Marks this press as a drag. OnDrag, OnPointerUp and ApplyDataWhenPause all check it before
    // they treat the view as being carried.
    moving = true;
}

void PlantTreeView::OnDrag(engine::PointerEventData& data) {
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    const engine::Vector3 point = WorldPointOf(data);
    if (mover != nullptr && mover->IsMoveMode() && moving) {
        mover->Drag(*this, point);
        return;
    }
    // Only vertical travel counts. With an offset of 0.5, a press at y 2.0 hides the long press
    // once the finger reaches 2.5 or 1.5, while sideways movement leaves it showing.
    if (mover != nullptr && std::abs(initDragY - point.y) >= offsetToHideLongPress) mover->LongPressHide();
    PassToScroll(data, 1);
}

void PlantTreeView::OnBeginDrag(engine::PointerEventData& data) {
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    if (mover == nullptr || !mover->IsMoveMode()) PassToScroll(data, 0);
}

void PlantTreeView::OnEndDrag(engine::PointerEventData& data) {
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    if (mover == nullptr || !mover->IsMoveMode()) PassToScroll(data, 2);
}

void PlantTreeView::OnPointerUp(engine::PointerEventData&) {
    TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get();
    if (mover == nullptr) return;
    if (!mover->IsMoveMode() || !moving) {
        mover->LongPressHide();
        return;
    }
    moving = false;
    if (BoardView* board = BoardView::instance.Get()) board->draggingPlantTreeView.Reset();
    // The box button has to be asked before EndDrag, since the end of a drag returns it to normal
    // size. EndDrag runs for a boxed tree too, so the mover always leaves its drag state.
    if (mover->BoxButtonShowing()) PushPlantTreeToBox();
    mover->EndDrag(*this);
}
