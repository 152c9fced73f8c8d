// The tutorial's steps as a designer would lay them out: every step is a dimming over the screen
// with a speech box, a hand, and where the step asks for it a button for its continue tap.

#include "content/tutorial/TutorialLayer.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "board/SpecialTreeViewManager.h"
#include "content/tutorial/TutorialLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/tutorial/BugTutorialStep.h"
#include "features/tutorial/LookYourBoosterIsActiveTutorialStep.h"
#include "features/tutorial/SpecialPlantDescriptionTutorialStep.h"
#include "features/tutorial/TapHereToPlantTutorialStep.h"
#include "features/tutorial/TapHereToSpinTutorialStep.h"
#include "features/tutorial/TapToActiveBoosterTutorialStep.h"
#include "features/tutorial/TapToContinueAfterGetmoreTokensTutorialStep.h"
#include "features/tutorial/TapToContinueTutorialStep.h"
#include "features/tutorial/TapToGetMoreTokenTutorialStep.h"
#include "features/tutorial/TapToOpenBoosterMenuTutorialStep.h"
#include "features/tutorial/TapToOpenPlantMenuAfterGetMoreTokensTutorial.h"
#include "features/tutorial/TapToOpenPlantMenuTutorialStep.h"
#include "features/tutorial/TapToOpenSpecialPlantMenuTutorialStep.h"
#include "features/tutorial/TapToOpenSpinMenuTutorialStep.h"
#include "features/tutorial/TapToSelectSlotToPlantTutorialStep.h"
#include "features/tutorial/TapToUpgradeTreeTutorialStep.h"
#include "features/tutorial/TapToUpgradeX10TreeTutorialStep.h"
#include "features/tutorial/UpgradeBoosterTutorialStep.h"
#include "shell/TutorialManager.h"

namespace content::tutorial {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

// Default width of a speech box, and of the small hints too. Against the 1080-wide holder made in
// MakeNote it leaves 260 units of room for the box to shift sideways.
constexpr float kBoxWidth = 820.0f;
constexpr int kNoteFontSize = 46;

// The cast is unchecked, so pass just objects whose transform is a RectTransform; the callers here
// pass objects made through UiFactory.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// The step's own object: a dimming over the whole screen that catches every tap, switched off.
template <class Step>
Step& MakeStep(GameObject& group, TutorialManager& manager, const char* name, Color dim = kDim) {
    // The image is created with no size because Stretch, on the next step, fits it to the group.
    // As the raycast target of the step's root it also serves as the tap area when ContinueOnDim
    // puts a button on the same object.
    Image& image = UiFactory::MakeImage(group, name, {0, 0}, dim);
    UiFactory::Stretch(*image.rectTransform());
    image.SetRaycastTarget(true);
    Step& step = image.gameObject().AddComponent<Step>();
    image.gameObject().SetActive(false);
    // The list's order is the order of the MakeStep calls, so moving a block in the builders below
    // also moves its step in the manager's list.
    manager.tutorialSteps.emplace_back(step);
    return step;
}

// Holds references into the scene and owns nothing, so a Note is meant to be used up while its
// step is being built, not stored.
struct Note {
    RectTransform& container;
    RectTransform& box;
    engine::Text& text;
};

// A speech box: a full-width holder (moved up and down to its target) and the box in it (moved
// sideways by the title clamp).
Note MakeNote(GameObject& parent, const char* name, const std::string& words, float height = 190.0f,
              float width = kBoxWidth) {
    // The holder and the box are separate so that the two movements don't disturb each other: the
    // holder carries the vertical position, the box a sideways shift inside it. With the default
    // sizes the text gets 750 by 150 units inside a box of 820 by 190.
    GameObject& holder = UiFactory::MakeObject(parent, name, {1080, height});
    Image& box = UiFactory::MakeImage(holder, "Box", {width, height}, Color::White(), engine::Sprites::Find(kBubbleSprite));
    box.SetType(engine::ImageType::Sliced);
    // The box takes no raycasts, so a tap on the words goes to whatever lies behind them, such as
    // the dimming with its continue button.
    box.SetRaycastTarget(false);
    engine::Text& text = UiFactory::MakeText(box.gameObject(), "Text", words, kNoteFontSize, {width - 70, height - 40},
                                             popups::palette::Ink);
    text.SetBold(true);
    return {RectOf(holder), *box.rectTransform(), text};
}

// Gives the step both parts of one note. Take them from the same note, since the box moves inside
// its own holder. Steps that keep two notes or name their fields differently set those fields by
// hand instead.
void UseNote(GuidedStep& step, const Note& note) {
    step.descriptionContainer = note.container;
    step.tittleText = note.box;
}

// The pointing glove, drawn above the lifted targets and never in the way of a tap.
void MakeHand(GuidedStep& step) {
    // At 150 by 192 the hand nearly keeps the proportions of its 180 by 230 sprite (0.781 against
    // 0.783), so change both sides together.
    GameObject& hand = UiFactory::MakeObject(step.gameObject(), "Hand", {150, 192});
    // The pivot is the middle of the top edge, where the sprite has its fingertip, so the hand's
    // position is the point it touches.
    RectOf(hand).SetPivot({0.5f, 1.0f});
    engine::Canvas& canvas = hand.AddComponent<engine::Canvas>();
    // Without its own sorting the hand would be drawn with the step and end up under the targets
    // lifted to kLiftedOrder; one order more keeps it just above them.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(GuidedStep::kTutorialLayer);
    canvas.SetSortingOrder(GuidedStep::kLiftedOrder + 1);
    Image& glove = UiFactory::MakeImage(hand, "Glove", {150, 192}, Color::White(), engine::Sprites::Find(kHandSprite));
    glove.SetRaycastTarget(false);
    // Stays off until it is switched on at run time; the step gets the rect and can reach the
    // object through it.
    hand.SetActive(false);
    step.hand = RectOf(hand);
}

// A step that points the hand at one target, its note standing `offset` from it.
template <class Step>
Step& MakePointingStep(GameObject& group, TutorialManager& manager, const char* name, const std::string& words, float offset,
                       float noteHeight = 190.0f) {
    // Suits steps with a single note and a descriptionContainerOffset field. It adds no continue
    // button, so a step made here has to finish by other means than a tap on its dimming. Texts of
    // two lines pass a noteHeight of 230 in place of the default 190.
    Step& step = MakeStep<Step>(group, manager, name);
    UseNote(step, MakeNote(step.gameObject(), "Note", words, noteHeight));
    step.descriptionContainerOffset = offset;
    MakeHand(step);
    return step;
}

// The step's continue tap: anywhere on its dimming.
void ContinueOnDim(GuidedStep& step) {
    // The button goes on the step's root, whose image MakeStep made a raycast target, so the whole
    // dimming acts as the button.
    engine::Button& button = step.gameObject().AddComponent<engine::Button>();
    // The listener holds an engine::Ref and looks the step up at each click, so a click that
    // arrives after the step is gone does nothing.
    button.onClick.AddSceneListener([ref = engine::Ref<GuidedStep>(step)] {
        if (GuidedStep* live = ref.Get()) live->Completed();
    });
}

engine::Text& SmallHint(GameObject& parent, const char* words, Vector2 at) {
    engine::Text& hint = UiFactory::MakeText(parent, "Hint", words, 38, {kBoxWidth, 60}, Color::White(),
                                             engine::TextAnchor::MiddleCenter, at);
    hint.SetBold(true);
    return hint;
}

// Builds the first nine steps, from the welcome to the x10 upgrade. The four spin and special-tree
// steps, four booster steps and one bug step follow, which makes eighteen in the list.
void BuildFirstHalf(GameObject& group, TutorialManager& manager) {
    auto& welcome = MakeStep<TapToContinueTutorialStep>(group, manager, "TapToContinue");
    Note hello = MakeNote(welcome.gameObject(), "Note", "Welcome to your garden!\nLet's plant your first tree.", 230);
    UseNote(welcome, hello);
    // The leaf is a child of the note's holder, not of the step, so it goes along wherever the
    // holder is moved.
    popups::MakeIcon(hello.container.gameObject(), popups::kLeafSprite, {150, 150}, {0, 210});
    SmallHint(welcome.gameObject(), "Tap anywhere to continue", {0, -200});
    ContinueOnDim(welcome);

    MakePointingStep<TapToOpenPlantMenuTutorialStep>(group, manager, "TapToOpenPlantMenu", "Open the tree shop", 360);

    MakePointingStep<TapHereToPlantTutorialStep>(group, manager, "TapHereToPlant", "Tap Plant to pick this tree", 210);

    // This step has to leave the board open to taps, so its own image is made fully transparent
    // and takes no raycasts. Two panels, one at the top and one at the bottom, do the dimming and
    // the blocking, and the gap between them lets taps through.
    auto& slot = MakeStep<TapToSelectSlotToPlantTutorialStep>(group, manager, "TapToSelectSlotToPlant", Color(0, 0, 0, 0));
    slot.GetComponent<Image>()->SetRaycastTarget(false);
    for (bool top : {true, false}) {
        Image& panel = UiFactory::MakeImage(slot.gameObject(), top ? "Top" : "Bottom", {0, 0}, kDim);
        RectTransform& rect = *panel.rectTransform();
        // Each panel is anchored along the full width of its own edge with the pivot on that edge.
        // A size delta of zero across means exactly as wide as the parent, and a height grows
        // inward: 600 on the top panel would cover the upper 600 units.
        rect.SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
        rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
        // Both panels start with no height, so nothing is dimmed or blocked until a height is set
        // on them.
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        panel.SetRaycastTarget(true);
        (top ? slot.topContainer : slot.bottomContainer) = rect;
    }
    UseNote(slot, MakeNote(slot.gameObject(), "Note", "Now tap an empty spot to plant it"));
    slot.descriptionContainerOffset = 150;
    MakeHand(slot);

    // Built by hand instead of with MakePointingStep because no note offset is set here.
    auto& tap = MakeStep<TapToGetMoreTokenTutorialStep>(group, manager, "TapToGetMoreTokens");
    UseNote(tap, MakeNote(tap.gameObject(), "Note", "Your tree has grown!\nTap it to collect coins.", 230));
    MakeHand(tap);

    auto& gift = MakeStep<TapToContinueAfterGetmoreTokensTutorialStep>(group, manager, "TapToContinueAfterGetMoreTokens");
    GameObject& reward = UiFactory::MakeObject(gift.gameObject(), "Reward", {900, 760});
    GameObject& frame = popups::MakeFrame(reward, {860, 700}, {0, 0});
    popups::MakeTitle(frame, "A gift!");
    popups::MakeBodyText(frame, "Coins to grow your tree", {0, 150});
    // The "0" is just a starting text; the step receives the label so that the real amount can be
    // put in.
    gift.rewardText = popups::MakeAmountText(frame, "0", {0, 10}, 620, popups::kCoinSprite);
    // Collect is the one control built for this step. There is no ContinueOnDim, so a tap beside
    // the window is caught by the dimming and doesn't complete the step.
    const engine::Ref<TapToContinueAfterGetmoreTokensTutorialStep> giftRef(gift);
    popups::MakePrimaryButton(frame, "Collect", {0, -200}, {Callback<>(gift, [giftRef] {
                                  if (auto* live = giftRef.Get()) live->Completed();
                              })},
                              {460, 150}, "CollectButton");
    gift.rewardContainer = reward;

    MakePointingStep<TapToOpenPlantMenuAfterGetMoreTokensTutorial>(group, manager, "TapToOpenPlantMenuAfterGetMoreTokens",
                     "Open the tree shop again", 360);

    MakePointingStep<TapToUpgradeTreeTutorialStep>(group, manager, "TapToUpgradeTree",
                     "Upgrade your tree:\nit earns more at every level", 250, 230);

    MakePointingStep<TapToUpgradeX10TreeTutorialStep>(group, manager, "TapToUpgradeX10Tree", "Upgrade ten levels at once!", 230);
}

// Adds the two wheel steps and then the two special-tree steps, behind the ones from
// BuildFirstHalf.
void BuildSpinAndSpecial(GameObject& group, TutorialManager& manager) {
    MakePointingStep<TapToOpenSpinMenuTutorialStep>(group, manager, "TapToOpenSpinMenu", "Try your luck on the Lucky Spin!", 360);

    MakePointingStep<TapHereToSpinTutorialStep>(group, manager, "TapHereToSpin", "Tap Spin: the first one is free", 330);

    MakePointingStep<TapToOpenSpecialPlantMenuTutorialStep>(group, manager, "TapToOpenSpecialPlantMenu",
                     "Cards from the wheel unlock\nspecial trees. Have a look!", 380, 230);

    auto& special = MakeStep<SpecialPlantDescriptionTutorialStep>(group, manager, "SpecialPlantDescription");
    // Two notes are on screen together here, so neither goes through UseNote; each fills its own
    // pair of container and title fields.
    Note card = MakeNote(special.gameObject(), "CardNote", "Collect its cards to plant it", 170);
    Note earns = MakeNote(special.gameObject(), "DescriptionNote", "Special trees earn more\nthan the others", 210);
    // Starting places that keep the notes apart: the centres are 420 units from each other and the
    // half heights are 85 and 105, which leaves a gap of 230.
    card.container.SetAnchoredPosition({0, 300});
    earns.container.SetAnchoredPosition({0, -120});
    special.buttonCardContainerTrans = card.container;
    special.buttonCardTittleTextTrans = card.box;
    special.descriptionTextContainerTrans = earns.container;
    special.descriptionTittleTextTrans = earns.box;
    SmallHint(special.gameObject(), "Tap anywhere to continue", {0, -520});
    MakeHand(special);
    ContinueOnDim(special);
}

// The indicators pointer may be null; only the step that shows the active booster uses it.
void BuildBoosters(GameObject& group, TutorialManager& manager, PowerUpActivatorManager* indicators) {
    MakePointingStep<TapToOpenBoosterMenuTutorialStep>(group, manager, "TapToOpenBoosterMenu",
                     "Power-ups boost your garden", 360);

    auto& use = MakeStep<TapToActiveBoosterTutorialStep>(group, manager, "TapToActiveBooster");
    UseNote(use, MakeNote(use.gameObject(), "Note", "Tap Use to make it rain"));
    // This step type takes its distance through a field called offset, so MakePointingStep, which
    // sets descriptionContainerOffset, doesn't fit it.
    use.offset = 150;
    MakeHand(use);

    // Uses the lighter dimming (0.35 opacity against about 0.78) so the garden stays visible while
    // the player is told to look at it. It gets neither a hand nor a continue button.
    auto& look = MakeStep<LookYourBoosterIsActiveTutorialStep>(group, manager, "LookYourBoosterIsActive", kLightDim);
    look.GetComponent<Image>()->SetRaycastTarget(true);
    UseNote(look, MakeNote(look.gameObject(), "Note", "Look! While it rains, every tree\nis tapped for you", 230));
    look.descriptionContainerOffset = 200;
    // A null row, an empty row or a first entry that no longer lives all leave
    // miracleRainActivator unset, and the step is still built and listed.
    if (indicators != nullptr && !indicators->powerupActivators.empty()) {
        if (PowerUpActivator* rain = indicators->powerupActivators.front().Get()) look.miracleRainActivator = rain->gameObject();
    }

    // Has two parts: the note with the hand, and a closing window that is built now but kept
    // hidden. The window's button calls CompletedButtonClick, not the Completed used by the other
    // buttons.
    auto& last = MakeStep<UpgradeBoosterTutorialStep>(group, manager, "UpgradeBooster");
    Note better = MakeNote(last.gameObject(), "Note", "Upgrade it: the rain lasts longer", 170);
    last.containerTrans = better.container.gameObject();
    last.offset = 110;
    GameObject& done = UiFactory::MakeObject(last.gameObject(), "WellDone", {900, 700});
    GameObject& frame = popups::MakeFrame(done, {860, 640}, {0, 0});
    popups::MakeTitle(frame, "Well done!");
    popups::MakeIcon(frame, popups::kLeafSprite, {170, 170}, {0, 110});
    popups::MakeBodyText(frame, "Your garden is all yours now.\nPlant, upgrade and have fun!", {0, -40}, {760, 150});
    const engine::Ref<UpgradeBoosterTutorialStep> lastRef(last);
    popups::MakePrimaryButton(frame, "Let's grow!", {0, -200}, {Callback<>(last, [lastRef] {
                                  if (auto* live = lastRef.Get()) live->CompletedButtonClick();
                              })},
                              {480, 150}, "WellDoneButton");
    // Hidden at first, since the window would otherwise cover the note as soon as the step is
    // shown.
    done.SetActive(false);
    last.wellDoneContainerTrans = done;
    MakeHand(last);
}

// One step with two phases, each in its own full-size container: Spawn, with the warning, starts
// switched on, and Remove, with the closing words, starts off. Both are children of the step, so
// hiding the step hides them too.
void BuildBugStep(GameObject& group, TutorialManager& manager) {
    auto& bug = MakeStep<BugTutorialStep>(group, manager, "BugTutorial");
    GameObject& spawn = UiFactory::MakeObject(bug.gameObject(), "Spawn", {1080, 1920});
    UiFactory::Stretch(RectOf(spawn));
    Note warn = MakeNote(spawn, "Title", "A bug! It cuts this tree's income.\nTap it away!", 230);
    bug.spawnBugContainerTrans = RectOf(spawn);
    bug.spawnBugTittleTopTrans = warn.container;
    GameObject& remove = UiFactory::MakeObject(bug.gameObject(), "Remove", {1080, 1920});
    UiFactory::Stretch(RectOf(remove));
    Note gone = MakeNote(remove, "Title", "Well done! Bugs come back now and\nthen: tap them away.", 230);
    bug.removeBugContainerTrans = RectOf(remove);
    bug.removeBugTittleTopTrans = gone.container;
    SmallHint(remove, "Tap anywhere to continue", {0, -520});
    remove.SetActive(false);
    // Only the warning's box is handed over as the title; the closing note is given to the step by
    // its holder alone.
    bug.tittleText = warn.box;
    MakeHand(bug);
    // The button sits on the step's root and not in Remove, so switching the two containers
    // doesn't switch the button.
    ContinueOnDim(bug);
}

}  // namespace

// The four builders append to one list, so their order here sets the order of the steps. The
// special-tree lookups are filled in last, once the list is complete.
void BuildTutorialSteps(GameObject& group, TutorialManager& manager, PowerUpActivatorManager* indicators) {
    // Must come before the builders: MakeNote and MakeHand look the sprites up by name while they
    // build.
    RegisterTutorialSprites();
    // Starts the list afresh, so building again doesn't leave earlier entries in front of the new
    // ones.
    manager.tutorialSteps.clear();
    BuildFirstHalf(group, manager);
    BuildSpinAndSpecial(group, manager);
    BuildBoosters(group, manager, indicators);
    BuildBugStep(group, manager);
    for (const engine::Ref<TutorialStep>& ref : manager.tutorialSteps) {
        // An entry that is empty or of another step type gives null here and is skipped.
        auto* step = dynamic_cast<SpecialPlantDescriptionTutorialStep*>(ref.Get());
        if (step == nullptr) continue;
        // The step gets functions instead of the objects because the special-tree list may not
        // exist yet at build time. Each call looks up the current list again and returns null when
        // there is none.
        step->findFirstCard = [] {
            const SpecialTreeViewManager* list = SpecialTreeViewManager::instance.Get();
            return list != nullptr ? list->GetFirstTreeCardIcon() : nullptr;
        };
        step->findFirstDescription = [] {
            const SpecialTreeViewManager* list = SpecialTreeViewManager::instance.Get();
            return list != nullptr ? list->GetFirstTreeDescriptionText() : nullptr;
        };
    }
}

}  // namespace content::tutorial
