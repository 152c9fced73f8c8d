#pragma once
// A World with what the tree economy leans on: the tuning (loaded from assets/), the wallet and the
// analytics facade; a tutorial sequencer with a bug step on demand. Catalogue, board and level are made
// by the tests themselves (first use), so each test can seed the store first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/MyFirebase.h"
#include "board/Tree.h"
#include "engine/core/Core.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace economy_test {

struct BugStep : TutorialStep {
    bool canShow = false;
    void Activate() override {}
    void DeActivate() override {}
    bool CanShow() override { return canShow; }
};

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        engine::World& world = test.world();
        tuning = &world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        tuning->gameconfig = GameConfig{};  // the examples are worked with the default tuning
        wallet = &world.CreateObject("GameController").AddComponent<GameController>();
        world.CreateObject("MyFirebase").AddComponent<MyFirebase>();
        MyFirebase::ClearRecordedEvents();
    }

    // A sequencer whose bug step answers `bugCanShow`; the tutorial is done or not.
    BugStep& MakeTutorial(bool done, bool bugCanShow) {
        test.prefs().SetInt(GameSetting::Tutorial_Done_Key, done ? 1 : 0);
        engine::GameObject& stepObject = test.world().CreateObject("BugTutorial");
        stepObject.SetActive(false);
        BugStep& step = stepObject.AddComponent<BugStep>();
        step.type = TutorialType::BugTutorial;
        step.canShow = bugCanShow;
        TutorialManager& manager = test.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
        manager.tutorialSteps.emplace_back(&step);
        return step;
    }

    GameConfig& Tuning() { return tuning->gameconfig; }

    // A woken species of the given rank, maximum level and avatar count.
    static std::unique_ptr<Tree> MakeTree(int index, int maxLevel = 3000, int avatars = 5) {
        auto tree = std::make_unique<Tree>();
        tree->name = "T" + std::to_string(index);
        tree->idString = "key-" + std::to_string(index);
        tree->upgrader.index = index;
        tree->upgrader.maxLevel = maxLevel;
        for (int i = 0; i < avatars; ++i) {
            tree->treeAvatars.push_back({"icon" + std::to_string(i), "rig" + std::to_string(i), -50.0f + 10.0f * static_cast<float>(i)});
        }
        tree->Wakeup();
        return tree;
    }
    // Puts a species at a generation and level as if it had been played there.
    static void SetState(Tree& tree, int seed, int level) {
        tree.upgrader.seed = seed;
        tree.upgrader.SetCurrentLevel(level);
        tree.baseDpsValue = tree.CalculateDps(level);
    }

    static std::vector<std::string> Named() {
        const auto& events = MyFirebase::RecordedEvents();
        return {events.begin(), events.end()};
    }

    testing_support::TestWorld test;
    GameConfigManager* tuning = nullptr;
    GameController* wallet = nullptr;
};

}  // namespace economy_test
