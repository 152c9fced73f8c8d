/*
 * Builds the board's object trees in code: rows with four slots and a lock, filler and bottom
 * strips, pooled effects, the scrolling board and the HUD. Functions that take a bare root serve
 * as prefab builders: they are stored beside a name and called with the root to fill. Each adds
 * the view component, creates the children and hands them to the view's fields, so a view depends
 * on its builder for every reference. Sprites and rigs are looked up by name, so the public
 * builders call RegisterBoardLooks before anything else. Clicks go to the views through weak
 * references.
 */
#include "content/board/BoardTemplates.h"

#include <string>

#include "board/BoardItemSlotView.h"
#include "board/BoardItemView.h"
#include "board/BoardView.h"
#include "board/BubbleView.h"
#include "board/Bug.h"
#include "board/BugPoint.h"
#include "board/FxTap.h"
#include "board/LevelView.h"
#include "board/MoneyView.h"
#include "board/OxigenView.h"
#include "board/ParticleEvolveTree.h"
#include "board/ParticlePlantTree.h"
#include "board/ParticleUpgradeTree.h"
#include "board/PlantTreeView.h"
#include "board/PlantWaitting.h"
#include "board/TreeBugs.h"
#include "board/UIOptimizeHolder.h"
#include "board/UnlockWithVideoButton.h"
#include "content/board/BoardLooks.h"
#include "content/board/BugLooks.h"
#include "content/board/LockRigs.h"
#include "content/popups/PopupLook.h"
#include "content/popups/TextShadow.h"
#include "engine/anim/AnimatorFlags.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "framework/ObjectPoolManager.h"
#include "framework/Pool.h"

namespace content::board {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

// Looks the name up at the moment of the call, so the sprite must already be registered when a
// builder runs.
const engine::Sprite* Sprite(const char* name) { return engine::Sprites::Find(name); }

// A label with a soft drop shadow under it; the face is returned.
Text& Label(GameObject& parent, std::string name, std::string text, int size, Vector2 area, Color colour, Vector2 at) {
    Text& shadow = UiFactory::MakeText(parent, name + "Shadow", text, size, area, Color::Bytes(30, 20, 10, 140),
                                       engine::TextAnchor::MiddleCenter, {at.x + 3, at.y - 4});
    shadow.SetBold(true);
    Text& face = UiFactory::MakeText(parent, name, text, size, area, colour, engine::TextAnchor::MiddleCenter, at);
    face.SetBold(true);
    // Callers get only the face and change only its text, so the shadow object carries a component
    // that knows the face. The shadow sits 3 units right of it and 4 below.
    shadow.gameObject().AddComponent<popups::TextShadow>().face = face;
    return face;
}

// With both anchors on one point, the size delta is the actual size, and with the pivot at the
// bottom centre a position means the strip's lower edge. The root must already have a
// RectTransform, as the result is used unchecked.
void BottomAnchored(GameObject& root, Vector2 size) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta(size);
}

// One flag picks between two complete looks: a looping cone that drifts upwards, and a single
// circular puff that falls. Callers then override single fields on the returned copy.
engine::ParticleSettings Sparkles(Color colour, float rate, bool looping) {
    engine::ParticleSettings settings;
    settings.duration = looping ? 1.0f : 0.8f;
    settings.looping = looping;
    settings.startLifetime = {0.6f, 1.1f};
    settings.startSpeed = {60.0f, 180.0f};
    settings.startSize = {14.0f, 30.0f};
    settings.startColor = colour;
    settings.gravity = {0.0f, looping ? 40.0f : -160.0f};
    settings.rateOverTime = rate;
    settings.shape = looping ? engine::EmitterShape::Cone : engine::EmitterShape::Circle;
    settings.radius = looping ? 70.0f : 40.0f;
    settings.angle = 30.0f;
    settings.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    settings.sizeOverLifetimeEnd = 0.3f;
    settings.sprite = kSparkleSprite;
    // Well above what the callers need: the looping effects keep at most about 14 * 1.1, or 16,
    // particles alive, and the burst emits 28.
    settings.maxParticles = 60;
    return settings;
}

// --- a slot ------------------------------------------------------------------------------------------

void BuildCountdown(GameObject& tree, PlantTreeView& view) {
    GameObject& panelObject = UiFactory::MakeObject(tree, "PlantWaitting", {230, 300}, {0, -10});
    auto& panel = panelObject.AddComponent<PlantWaitting>();
    Image& sprout = UiFactory::MakeImage(panelObject, "Sprout", {90, 90}, Color::White(), Sprite(popups::kLeafSprite), {0, -80});
    // Decorations are taken out of hit testing throughout these builders, so a tap on them reaches
    // the button or tree behind.
    sprout.SetRaycastTarget(false);
    Image& ring = UiFactory::MakeImage(panelObject, "Ring", {150, 150}, Color::Bytes(40, 30, 20, 110), nullptr, {0, 40});
    ring.SetSprite(Sprite(kBubbleSprite));
    ring.SetRaycastTarget(false);
    Image& fill = UiFactory::MakeImage(panelObject, "Fill", {140, 140}, Color::Bytes(150, 230, 90, 230),
                                       Sprite(kBubbleSprite), {0, 40});
    // The fill is drawn over the darker ring as a circular sweep from the top, and the ring stays
    // visible where the fill is missing.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillOrigin(engine::FillOrigin::Top);
    fill.SetRaycastTarget(false);
    panel.progressImage = fill;
    panel.progressText = Label(panelObject, "Time", "", 34, {230, 50}, Color::White(), {0, 40});
    GameObject& video = UiFactory::MakeImage(panelObject, "VideoButton", {150, 70}, popups::palette::VideoButton,
                                             Sprite(popups::kButtonSprite), {0, -150}).gameObject();
    video.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    UiFactory::MakeImage(video, "Play", {54, 42}, Color::White(), Sprite(popups::kPlayVideoSprite), {-30, 0}).SetRaycastTarget(false);
    Label(video, "Skip", "Skip", 26, {80, 40}, Color::White(), {24, 0});
    // No click listener is added here; the button is only handed to the panel.
    panel.videoButton = video.AddComponent<engine::Button>();
    // The panel and the tree view point at each other, so each can reach the other without a
    // search; both links must be set whenever this part is rebuilt.
    panel.plantTreeView = view;
    panelObject.SetActive(false);
    view.plantWaitting = panel;
}

BoardItemSlotView& BuildSlot(GameObject& row, int index) {
    // Four slots, 270 apart and centred on the row: indexes 0 to 3 give x = -405, -135, 135 and
    // 405. At 250 wide, neighbours keep a gap of 20.
    GameObject& slotObject = UiFactory::MakeObject(row, "Slot" + std::to_string(index), {250, 380},
                                                   {-405.0f + 270.0f * static_cast<float>(index), 0});
    auto& slotView = slotObject.AddComponent<BoardItemSlotView>();
    // The dug patch stays on an empty slot (the slot's own background, the mound, goes off there).
    UiFactory::MakeImage(slotObject, "Plot", {210, 66}, Color::White(), Sprite(kPlotSprite), {0, -135}).SetRaycastTarget(false);
    // Shares the plot's centre but is slightly larger, 230 by 76 against 210 by 66, so the patch
    // disappears behind it while the mound is shown.
    Image& mound = UiFactory::MakeImage(slotObject, "Mound", {230, 76}, Color::White(), Sprite(kMoundSprite), {0, -135});
    mound.SetRaycastTarget(false);
    slotView.backgroundImage = mound;
    // The tree object has no picture of its own; the receiver gives it a tappable area as large as
    // the slot.
    GameObject& treeObject = UiFactory::MakeRaycastReceiver(slotObject, "Tree", {250, 380}).gameObject();
    auto& tree = treeObject.AddComponent<PlantTreeView>();
    GameObject& glowObject = UiFactory::MakeObject(treeObject, "SpecialGlow", {10, 10}, {0, 40});
    auto& glow = glowObject.AddComponent<engine::ParticleSystem>(Sparkles(Color::Bytes(255, 230, 120), 10, true));
    glowObject.SetActive(false);
    tree.particleSpecialTree = glow;
    // An empty holder at the mound's centre, so whatever is placed in it stands in the soil. The
    // markers below are empty too and only supply positions for effects, measured from the tree's
    // centre, which is also the slot's.
    tree.avatarObject = UiFactory::MakeObject(treeObject, "Avatar", {10, 10}, {0, -135});
    tree.particleUpgradePos = UiFactory::MakeObject(treeObject, "UpgradePos", {10, 10}, {0, -120}).transform();
    tree.particleEvolvePos = UiFactory::MakeObject(treeObject, "EvolvePos", {10, 10}, {0, 20}).transform();
    tree.particlePlantTreePos = UiFactory::MakeObject(treeObject, "PlantPos", {10, 10}, {0, -130}).transform();
    tree.bugDiedPos = UiFactory::MakeObject(treeObject, "BugDiedPos", {10, 10}, {70, -120}).transform();
    BuildCountdown(treeObject, tree);
    GameObject& plantButton = UiFactory::MakeImage(slotObject, "PlantButton", {140, 140}, Color::White(),
                                                   Sprite(kPlantDaySprite), {0, -60}).gameObject();
    slotView.plantButton = plantButton;
    slotView.plantHereImage = *plantButton.GetComponent<Image>();
    slotView.plantDaySprite = Sprite(kPlantDaySprite);
    slotView.plantNightSprite = Sprite(kPlantNightSprite);
    // A weak reference instead of a captured pointer: if the slot view is gone when the click
    // arrives, the lookup gives null and nothing happens.
    engine::Ref<BoardItemSlotView> slotRef(slotView);
    plantButton.AddComponent<engine::Button>().onClick.AddSceneListener([slotRef] {
        if (BoardItemSlotView* live = slotRef.Get()) live->OnPlantClick();
    });
    slotView.plantTreeView = tree;
    return slotView;
}

// --- the lock ----------------------------------------------------------------------------------------

void BuildLock(GameObject& root, BoardItemView& row) {
    // The lock is a separate layer under the row's root, so hiding this one object reveals the
    // slots. Its parts start in the locked state: wooden panel, pale text, and the glow, buy
    // button and video button all switched off.
    GameObject& lock = UiFactory::MakeObject(root, "Lock", {1080, kRowHeight});
    UiFactory::Stretch(*lock.GetComponent<engine::RectTransform>());
    row.lockObject = lock;
    Image& veil = UiFactory::MakeImage(lock, "Veil", {1080, kRowHeight - 40}, Color::Bytes(24, 40, 20, 120), nullptr, {0, -10});
    veil.SetRaycastTarget(true);  // a locked row takes no planting taps
    GameObject& glow = UiFactory::MakeImage(lock, "Glow", {900, 420}, popups::palette::Glow.WithAlpha(0.85f),
                                            Sprite(popups::kGlowSprite)).gameObject();
    glow.GetComponent<Image>()->SetRaycastTarget(false);
    glow.SetActive(false);
    row.lockGradientLightObj = glow;
    Image& panel = UiFactory::MakeImage(lock, "Panel", {600, 260}, Color::White(), Sprite(kLockPanelSprite), {0, 10});
    panel.SetType(engine::ImageType::Sliced);
    row.lockPanelImage = panel;
    row.canNotUnlockSprite = Sprite(kLockPanelSprite);
    row.canUnlockSprite = Sprite(kLockPanelReadySprite);
    panel.gameObject().AddComponent<engine::AnimatorFlags>();
    row.lockObjectAnimator = *panel.gameObject().GetComponent<engine::AnimatorFlags>();
    // Shifted right by 55 to clear the padlock: the text area runs from -145 to 255 on the panel,
    // while the padlock covers -257 to -153.
    Text& text = Label(panel.gameObject(), "Text", "", 42, {400, 200}, Color::Bytes(255, 246, 220), {55, 6});
    text.SetLineSpacing(0.95f);
    row.requireLevelText = text;
    // Colours and panel sprites form pairs: the pale text belongs to the dark wooden plank and the
    // brown text to the golden one. Changing just one half of a pair would cost legibility.
    row.canNotUnlockedColor = Color::Bytes(255, 246, 220);
    row.canUnlockedColor = Color::Bytes(110, 56, 10);
    // The padlock hangs on the panel's left end but is not part of it: it stays to play its opening
    // when the panel goes.
    GameObject& padlock = UiFactory::MakeObject(lock, "Padlock", {104, 130}, {-205, 16});
    auto& padlockRig = padlock.AddComponent<engine::SkeletonAnimation>();
    // The rig is found without a check because RegisterBoardLooks, called at the start of
    // BuildBoardRow, has registered the lock rigs by now.
    padlockRig.Initialize(engine::Rigs::Find(kLockRig));
    row.lockObjectAnim = padlockRig;

    // On the panel, so it goes with the panel when the lock starts to open.
    GameObject& buy = UiFactory::MakeImage(panel.gameObject(), "UnlockButton", {300, 96}, popups::palette::PrimaryButton,
                                           Sprite(popups::kButtonSprite), {0, -145}).gameObject();
    buy.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    UiFactory::MakeImage(buy, "Coin", {64, 64}, Color::White(), Sprite(popups::kCoinSprite), {-92, 2}).SetRaycastTarget(false);
    Label(buy, "Label", "Unlock", 40, {200, 60}, Color::White(), {30, 2});
    auto& buyButton = buy.AddComponent<engine::Button>();
    engine::Ref<BoardItemView> rowRef(row);
    buyButton.onClick.AddSceneListener([rowRef] {
        if (BoardItemView* live = rowRef.Get()) live->OnUnlockedButtonClick();
    });
    row.unlockedButton = buyButton;
    buy.SetActive(false);

    // Two nested objects with separate roles: the row holds the outer one and shows or hides it,
    // while UnlockWithVideoButton gets the inner one with the picture and the click handler.
    // Neither has to disturb the other's state.
    GameObject& video = UiFactory::MakeObject(lock, "VideoButton", {170, 150}, {390, 10});
    GameObject& pulse = UiFactory::MakeImage(video, "Pulse", {170, 150}, popups::palette::VideoButton,
                                             Sprite(popups::kButtonSprite)).gameObject();
    pulse.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    UiFactory::MakeImage(pulse, "Play", {70, 54}, Color::White(), Sprite(popups::kPlayVideoSprite), {0, 28}).SetRaycastTarget(false);
    row.unlockWithVideoText = Label(pulse, "Count", "0/1", 32, {150, 44}, Color::White(), {0, -22});
    UiFactory::MakeImage(pulse, "Track", {130, 16}, Color::Bytes(120, 70, 10, 160), Sprite(kBarSprite), {0, -56})
        .SetType(engine::ImageType::Sliced);
    // Lies exactly over the track, with the same size and position, so the uncovered part of the
    // track reads as the remaining progress.
    Image& fill = UiFactory::MakeImage(pulse, "Fill", {130, 16}, Color::Bytes(255, 244, 170), Sprite(kBarSprite), {0, -56});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    row.unlockWithVideoProgressImage = fill;
    pulse.AddComponent<engine::Button>().onClick.AddSceneListener([rowRef] {
        if (BoardItemView* live = rowRef.Get()) live->OnWatchVideoUnlockButtonClick();
    });
    video.AddComponent<UnlockWithVideoButton>().container = pulse;
    video.SetActive(false);
    row.unlockVideoButton = video;
}

// --- effect templates --------------------------------------------------------------------------------

void BuildOxigen(GameObject& root) {
    Text& text = root.AddComponent<Text>();
    text.SetFontSize(44);
    text.SetBold(true);
    // An amount wider than the 240-unit box runs past it on one line instead of wrapping.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);  // the amount rises centred over its tree
    root.GetComponent<engine::RectTransform>()->SetSizeDelta({240, 60});
    text.SetRaycastTarget(false);
    auto& view = root.AddComponent<OxigenView>();
    view.oxigenText = text;
    view.nobugColor = Color::Bytes(255, 250, 200);
    view.bugColor = Color::Bytes(255, 120, 96);
}

void BuildBubble(GameObject& root) {
    auto& view = root.AddComponent<BubbleView>();
    Image& bubble = UiFactory::MakeImage(root, "Bubble", {46, 46}, Color::White(), Sprite(kBubbleSprite));
    bubble.SetRaycastTarget(false);
    // The view gets the child's rectangle, not the root's, so the picture can move within the
    // bubble while the root keeps its own place.
    view.bubbleRect = *bubble.rectTransform();
    view.animator = root.AddComponent<engine::AnimatorFlags>();
    view.timeToFly = 1.6f;
}

void BuildTap(GameObject& root) {
    auto& view = root.AddComponent<FxTap>();
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    // This builder doesn't register the looks itself, so it tests for the rig before finding it;
    // without it the skeleton simply stays uninitialised. BuildUpgrade follows the same pattern.
    if (engine::Rigs::Has(kTapRig)) skeleton.Initialize(engine::Rigs::Find(kTapRig));
    view.skeleton = skeleton;
    view.idleAnim = "tap";
    view.animationDuration = 0.45f;
}

void BuildEvolve(GameObject& root) {
    auto& view = root.AddComponent<ParticleEvolveTree>();
    engine::ParticleSettings burst = Sparkles(Color::Bytes(255, 236, 130), 0, false);
    // With a rate of 0 the burst is the only source: 28 particles at time 0. The higher speeds
    // replace the gentler ones from Sparkles.
    burst.bursts = {{0.0f, 28}};
    burst.startSpeed = {200.0f, 420.0f};
    // Pooled copies are created ahead of use; without this they could play as soon as they wake,
    // before anyone asks for the effect.
    burst.playOnAwake = false;
    view.evolveParticle = root.AddComponent<engine::ParticleSystem>(burst);
}

void BuildPlant(GameObject& root) {
    auto& view = root.AddComponent<ParticlePlantTree>();
    // Emits a steady 14 particles per second for as long as it plays; since it loops, it has no
    // end of its own.
    engine::ParticleSettings dust = Sparkles(Color::Bytes(190, 255, 140), 14, true);
    dust.playOnAwake = false;
    view.plantParticle = root.AddComponent<engine::ParticleSystem>(dust);
}

void BuildUpgrade(GameObject& root) {
    auto& view = root.AddComponent<ParticleUpgradeTree>();
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    if (engine::Rigs::Has(kUpgradeRig)) skeleton.Initialize(engine::Rigs::Find(kUpgradeRig));
    view.skeleton = skeleton;
}

// The bug: the root sits on the tree view's origin; "Avatar" travels the flights and the patrol in the
// root's space, "Body" inside it turns and carries the rig. The points outline a loop round the crown.
void BuildBug(GameObject& root) {
    // The bug's rig and skins are registered apart from the board's looks, so this must come
    // before the rig lookup and the BugSkins call below.
    RegisterBugLooks();
    auto& bug = root.AddComponent<Bug>();
    GameObject& avatar = UiFactory::MakeObject(root, "Avatar", {10, 10});
    GameObject& body = UiFactory::MakeObject(avatar, "Body", {10, 10});
    body.transform().SetLocalScale({1.5f, 1.5f, 1.0f});  // big enough to aim at on a phone
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(engine::Rigs::Find(kBugRig));
    bug.skeletonAnimation = skeleton;
    bug.childAvatar = avatar.transform();
    bug.childOfChildAvatar = body.transform();
    bug.skinNames = BugSkins();
    // The order matters as an outline: from the lower left, up and over the crown, down the right
    // side and back underneath. The coordinates are relative to the root, as the avatar's are.
    constexpr Vector2 kPatrol[] = {{-150, -30}, {-120, 90}, {0, 150}, {120, 90}, {150, -30}, {0, -80}};
    int index = 0;
    for (Vector2 at : kPatrol) {
        auto& point = UiFactory::MakeObject(root, "Point" + std::to_string(index++), {10, 10}, at).AddComponent<BugPoint>();
        point.randomValue = 20.0f;
    }
}

// Creates one pool object with a single option. The name is separate from the prefab, so one
// prefab can feed several pools, as the bubble does for normal play and the tutorial.
void MakePool(GameObject& parent, const char* name, const engine::Prefab& prefab, int count) {
    auto& pool = UiFactory::MakeObject(parent, name).AddComponent<Pool>();
    PoolOptions option;
    option.prefab = prefab;
    option.count = count;
    pool._PoolOptions.push_back(option);
}

}  // namespace

// Builds a whole row into a bare root. The slots are made before the lock so that the lock's veil
// comes after them among the root's children, and the row's component is added early because
// BuildLock fills its fields.
void BuildBoardRow(GameObject& root) {
    RegisterBoardLooks();
    BottomAnchored(root, {1080, kRowHeight});
    auto& row = root.AddComponent<BoardItemView>();
    // Plain soil in the row's tone (cheap to fill) under a strip of grass along its top edge.
    Image& ground = UiFactory::MakeImage(root, "Ground", {1080, kRowHeight}, Color::White());
    ground.SetRaycastTarget(false);
    row.groundImage = ground;
    // The strip is 64 high, so placing its centre 32 below the row's top edge makes the two edges
    // flush at any row height.
    Image& grass = UiFactory::MakeImage(root, "Grass", {1080, 64}, Color::White(), Sprite(kGroundSprite),
                                        {0, kRowHeight / 2 - 32});
    grass.SetRaycastTarget(false);
    // The ground image is plain white, so either of these two tones shows true when applied as its
    // tint.
    row.ground2Color = Color::Bytes(118, 184, 78);
    row.ground3Color = Color::Bytes(94, 158, 64);
    row.topTutorialPos = UiFactory::MakeObject(root, "TopTutorialPos", {10, 10}, {0, 150}).transform();
    row.bottomTutorialPos = UiFactory::MakeObject(root, "BottomTutorialPos", {10, 10}, {0, -150}).transform();
    row.birdChildFlyTargetPos = *UiFactory::MakeObject(root, "BirdTarget", {10, 10}, {0, 0}).GetComponent<engine::RectTransform>();
    // Slots are appended in index order, so an entry's place in itemSlotsView matches its position
    // from left to right.
    for (int i = 0; i < 4; ++i) row.itemSlotsView.emplace_back(BuildSlot(root, i));
    BuildLock(root, row);
    row.uiOptimizeHolder = root.AddComponent<UIOptimizeHolder>();
}

// Looks like a row and has the same size, but has no row component, slots or lock, and lets taps
// through: scenery only.
void BuildBoardFiller(GameObject& root) {
    RegisterBoardLooks();
    BottomAnchored(root, {1080, kRowHeight});
    Image& soil = UiFactory::MakeImage(root, "Soil", {1080, kRowHeight}, Color::Bytes(98, 150, 64));
    soil.SetRaycastTarget(false);
    UiFactory::MakeImage(root, "Grass", {1080, 64}, Color::White(), Sprite(kGroundSprite), {0, kRowHeight / 2 - 32})
        .SetRaycastTarget(false);
}

void BuildBoardBottom(GameObject& root) {
    RegisterBoardLooks();
    BottomAnchored(root, {1080, kBottomHeight});
    Image& soil = UiFactory::MakeImage(root, "Soil", {1080, kBottomHeight}, Color::Bytes(120, 82, 50));
    soil.SetRaycastTarget(false);
}

// Sets up the effect prefabs on the shared pool manager, then builds one pool per use. With a
// parent given, the effects fill that parent; with null they get a canvas of their own.
void BuildBoardEffects(engine::World& world, GameObject* under) {
    RegisterBoardLooks();
    // One register of pools per scene: a manager built earlier in this scene has not woken yet (so is
    // not `instance`), and a second one would take the pools' lookups away from the first.
    ObjectPoolManager* pools = ObjectPoolManager::instance.Get();
    if (pools == nullptr) pools = world.FindObjectOfType<ObjectPoolManager>(true);
    if (pools == nullptr) pools = &world.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
    // The prefabs have to be assigned before the MakePool calls below, which copy them out of the
    // manager; in the opposite order the pools would receive whatever it held before.
    pools->oxigenPrefab = {"OxigenView", BuildOxigen};
    pools->bubblePrefab = {"BubbleView", BuildBubble};
    pools->fxTapPrefab = {"FxTap", BuildTap};
    pools->particleEvolveTreePrefab = {"ParticleEvolveTree", BuildEvolve};
    pools->particlePlantTreePrefab = {"ParticlePlantTree", BuildPlant};
    pools->particleUpgradeTreePrefab = {"ParticleUpgradeTree", BuildUpgrade};
    pools->bugPrefab = {"Bug", BuildBug};
    GameObject* layerObject = nullptr;
    if (under != nullptr) {
        layerObject = &UiFactory::MakeObject(*under, "BoardEffects");
        UiFactory::Stretch(*layerObject->GetComponent<engine::RectTransform>());
    } else {
        layerObject = &UiFactory::MakeCanvas(world, "BoardEffects", "Default", 5);
    }
    GameObject& layer = *layerObject;
    MakePool(layer, "Bubble", pools->bubblePrefab, 16);
    // The tutorial pools hold a single object each and are kept apart, so the tutorial's copy
    // isn't used up by normal play.
    MakePool(layer, "BubbleTutorial", pools->bubblePrefab, 1);
    MakePool(layer, "Oxigen", pools->oxigenPrefab, 24);
    MakePool(layer, "OxigenTutorial", pools->oxigenPrefab, 1);
    MakePool(layer, "FxTap", pools->fxTapPrefab, 4);
    MakePool(layer, "FxTapTutorial", pools->fxTapPrefab, 1);
    MakePool(layer, "ParticleEvolveTree", pools->particleEvolveTreePrefab, 2);
    MakePool(layer, "ParticlePlantTree", pools->particlePlantTreePrefab, 4);
    MakePool(layer, "ParticleUpgradeTree", pools->particleUpgradeTreePrefab, 2);
    // Uses the constant from Bug instead of a literal, so the pool's name can't drift from the one
    // the class declares.
    MakePool(layer, Bug::kPoolName, pools->bugPrefab, 10);
    UiFactory::MakeObject(layer, "TreeBugs").AddComponent<TreeBugs>();
}

BoardView& BuildBoardView(GameObject& canvas, float topInset, float bottomInset) {
    RegisterBoardLooks();
    // The rows cover the board; its own graphic only catches the drags that scroll it.
    GameObject& boardObject = UiFactory::MakeRaycastReceiver(canvas, "Board", {1080, 1920}).gameObject();
    auto* rect = boardObject.GetComponent<engine::RectTransform>();
    UiFactory::Stretch(*rect);
    // Pivoted at its top edge: a banner shortens the board from below, by as much as it lifts the tab
    // bar, and the top stays under the HUD.
    rect->SetPivot({0.5f, 1.0f});
    // Offsets are measured from the stretched anchors: the upper one goes down by the top inset
    // and the lower one up by the bottom inset. With insets of 200 and 150, a canvas 1920 high
    // leaves 1570 for the board.
    rect->SetOffsetMax({0, -topInset});
    rect->SetOffsetMin({0, bottomInset});
    boardObject.AddComponent<engine::RectMask>();
    auto& scroll = boardObject.AddComponent<engine::ScrollRect>();
    GameObject& contentObject = UiFactory::MakeObject(boardObject, "Content", {1080, 0});
    auto* contentRect = contentObject.GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the bottom edge, so height added later extends upwards and the
    // lowest row stays put. The width follows the board through the stretched anchors, which is
    // why the size delta's x is 0.
    contentRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    contentRect->SetPivot({0.5f, 0.0f});
    contentRect->SetSizeDelta({0, 0});
    scroll.SetContent(contentRect);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Elastic);
    auto& board = boardObject.AddComponent<BoardView>();
    board.content = *contentRect;
    board.maskTransform = *rect;
    board.mScrollRect = scroll;
    // A prefab here is a name with a builder function, so no row exists until the board view
    // instantiates one.
    board.boardItemPrefab = {"BoardItem", BuildBoardRow};
    board.fakeboardItemBottomPrefab = {"FakeBottom", BuildBoardBottom};
    board.fakeboardItemTopPrefab = {"FakeTop", BuildBoardFiller};
    return board;
}

void BuildBoardHud(GameObject& canvas) {
    RegisterBoardLooks();
    GameObject& bar = UiFactory::MakeImage(canvas, "Hud", {1080, kHudHeight}, Color::Bytes(52, 100, 36, 235)).gameObject();
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // The anchors span the full width, so an x of 0 means as wide as the canvas; only the height
    // is fixed.
    rect->SetSizeDelta({0, kHudHeight});
    rect->SetAnchoredPosition({0, 0});

    GameObject& coins = UiFactory::MakeImage(bar, "Coins", {400, 100}, Color::Bytes(30, 60, 20, 170), Sprite(kBarSprite),
                                             {-290, 10}).gameObject();
    coins.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    UiFactory::MakeImage(coins, "Coin", {100, 100}, Color::White(), Sprite(popups::kCoinSprite), {-160, 0}).SetRaycastTarget(false);
    auto& money = coins.AddComponent<MoneyView>();
    money.coinText = Label(coins, "Text", "0", 54, {300, 80}, Color::White(), {40, 0});

    GameObject& levelObject = UiFactory::MakeObject(bar, "Level", {520, 120}, {240, 10});
    auto& level = levelObject.AddComponent<LevelView>();
    GameObject& track = UiFactory::MakeImage(levelObject, "Bar", {500, 64}, Color::Bytes(20, 50, 30, 200), Sprite(kBarSprite)).gameObject();
    track.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    // Smaller than the track by 12 in both directions, which leaves an even margin of 6 all round.
    Image& fill = UiFactory::MakeImage(track, "Fill", {488, 52}, Color::Bytes(110, 220, 255), Sprite(kBarSprite));
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    level.progressParent = track;
    level.progress = fill;
    UiFactory::MakeImage(track, "Leaf", {76, 76}, Color::White(), Sprite(popups::kLeafSprite), {-262, 2}).SetRaycastTarget(false);
    level.levelText = Label(levelObject, "Text", "Level 1", 36, {400, 50}, Color::White(), {0, 0});
    GameObject& button = UiFactory::MakeImage(levelObject, "LevelUpButton", {420, 96}, popups::palette::VideoButton,
                                              Sprite(popups::kButtonSprite)).gameObject();
    button.GetComponent<Image>()->SetType(engine::ImageType::Sliced);
    auto& flourish = UiFactory::MakeObject(button, "Flourish", {10, 10}).AddComponent<engine::SkeletonAnimation>();
    flourish.Initialize(engine::Rigs::Find(kLevelUpRig));
    level.leveUpSkeletonAnimation = flourish;
    Label(button, "Label", "Level up!", 44, {380, 70}, Color::White(), {0, 2});
    engine::Ref<LevelView> levelRef(level);
    button.AddComponent<engine::Button>().onClick.AddSceneListener([levelRef] {
        if (LevelView* live = levelRef.Get()) live->OnLevelUpButtonClick();
    });
    // The button lies over the middle of the level bar and starts hidden. The view has references
    // to both the button and the bar's track, so it can swap one for the other.
    button.SetActive(false);
    level.levelUpButton = button;
}

}  // namespace content::board
