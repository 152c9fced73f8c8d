/*
 * Builds a playable board over a fixture save that is written once and loaded on later runs.
 * SeedPreferences puts the plain values in place before any manager exists, and BoardTestBootstrap
 * then grows and plants trees through the real models and saves them. One preference key ties the
 * two halves together: both do their work only while it is not 1, and the bootstrap sets it at the
 * very end.
 */
#include "content/dev/BoardTestScene.h"

#include <memory>
#include <string>

#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/LevelData.h"
#include "board/PlantTree.h"
#include "board/TreeManager.h"
#include "content/board/BoardTemplates.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "framework/Excute.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/TutorialManager.h"

namespace content {
namespace {

// Holds 1 once the fixture has been saved in full. Clearing it makes the next run write the
// fixture over the saved values.
constexpr const char* kFixtureKey = "BoardTest_Fixture";

// One planted copy in the fixture: row, slot, species (catalogue position), bug.
struct Planting {
    int row, slot;
    size_t species;
    bool bug;
};

// The species the fixture plays with, at the levels that show off their growth steps.
void GrowSpecies(TreeManager& catalogue) {
    const auto& trees = catalogue.Trees();
    const int levels[] = {46, 23, 9, 34, 14};
    // Stops at the shorter of the catalogue and the five levels, so a small catalogue is not
    // overrun.
    for (size_t i = 0; i < trees.size() && i < 5; ++i) {
        Tree& tree = *trees[i];
        tree.Plant();
        // Capped at the tree's own maximum: a wanted 46 on a tree that ends at 40 gives 40.
        tree.upgrader.SetCurrentLevel(std::min(levels[i], tree.MaxLevel()));
        // The level was set directly, so the stored base value is worked out again to match it.
        tree.baseDpsValue = tree.CalculateDps(tree.CurrentLevel());
    }
}

// Needs at least three rows in `boardItems` and four slots in each, as the indices below are used
// without a check.
void PlantBoard(TreeManager& catalogue, BoardManager& board) {
    const auto& trees = catalogue.Trees();
    // Covers row 2 alone. Rows 0 and 1 are planted without being unlocked here, so they are
    // expected to be open already.
    for (int row = 2; row <= 2; ++row) board.boardItems[static_cast<size_t>(row)]->SetUnLocked(true);
    // Row 1, slot 2 is left out because the seedling below goes there; row 2, slot 1 stays empty.
    const Planting plantings[] = {{0, 0, 0, false}, {0, 1, 1, false}, {0, 2, 3, true}, {0, 3, 0, false},
                                  {1, 0, 4, false}, {1, 1, 2, false}, {1, 3, 1, false},
                                  {2, 0, 3, false}, {2, 2, 0, false}, {2, 3, 4, false}};
    for (const Planting& p : plantings) {
        if (p.species >= trees.size()) continue;
        Tree& tree = *trees[p.species];
        // Copies of one species share the catalogue's tree: species 0 stands in three places, all
        // pointing at the same Tree. The catalogue must therefore outlive the copies.
        auto copy = std::make_shared<PlantTree>(&tree, tree.Seed());
        copy->AddBug(p.bug);
        board.boardItems[static_cast<size_t>(p.row)]->Slots()[static_cast<size_t>(p.slot)].AddTree(copy);
    }
    // A new species planting in row 1, slot 2.
    if (trees.size() > 5) {
        // The sixth species, the first one GrowSpecies does not touch, so it has no level set by
        // the fixture.
        Tree& seedling = *trees[5];
        seedling.SetPlantting(true);
        board.boardItems[1]->Slots()[2].AddTree(std::make_shared<PlantTree>(&seedling, seedling.Seed() + 1));
    }
}

// Made first in the scene: wakes after the tuning, the wallet and the pump, and makes the models
// (writing the fixture save on the first run) before the board starts.
class BoardTestBootstrap : public engine::Component {
public:
    void Awake() override {
        TreeManager::InitInstance();
        TreeManager* catalogue = TreeManager::Instance();
        // Read before anything is written. On a later run the models are still made, but growing
        // and planting are skipped, so the loaded save stays as it was.
        const bool fresh = world().preferences().GetInt(kFixtureKey, 0) != 1;
        if (fresh && catalogue != nullptr) GrowSpecies(*catalogue);
        BoardManager* board = BoardManager::Instance();
        if (!fresh || catalogue == nullptr || board == nullptr) return;
        PlantBoard(*catalogue, *board);
        catalogue->Save();
        board->Save();
        // Set after both saves, so a run that stops earlier leaves the key unset and the next one
        // writes the fixture again.
        world().preferences().SetInt(kFixtureKey, 1);
        world().preferences().Save();
    }
};

// Leaves the key unset on purpose: the bootstrap must still find it unset to know that trees have
// to be planted.
void SeedPreferences(engine::Preferences& preferences) {
    if (preferences.GetInt(kFixtureKey, 0) == 1) return;
    preferences.SetString(GameSetting::Key_Money, "1234567");
    preferences.SetInt(LevelData::CurrentLevelIndexKey, 25);
    preferences.SetString(LevelData::CurrentLevelOxigenKey, "86000");
    preferences.SetInt("Board_Init_Key", 1);
    preferences.SetInt("Current_Board_Count_Key", 6);
    preferences.SetInt(GameSetting::Tutorial_Done_Key, 1);
}

}  // namespace

void BuildBoardTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    // Comes before the managers are created, so they find these values when they first read the
    // preferences.
    SeedPreferences(world.preferences());
    world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    world.CreateObject("GameController").AddComponent<GameController>();
    world.CreateObject("Excute").AddComponent<Excute>();
    world.CreateObject("MyFirebase").AddComponent<MyFirebase>();
    world.CreateObject("TutorialManager").AddComponent<TutorialManager>();
    BuildSoundManager(world);
    world.CreateObject("Bootstrap").AddComponent<BoardTestBootstrap>();
    board::BuildBoardEffects(world);
    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
    // Made first on the canvas, so the board and the HUD are drawn over it.
    engine::UiFactory::Stretch(
        *engine::UiFactory::MakeImage(canvas, "Backdrop", {1080, 1920}, engine::Color::Bytes(86, 140, 60)).rectTransform());
    board::BuildBoardView(canvas);
    board::BuildBoardHud(canvas);
}

}  // namespace content
