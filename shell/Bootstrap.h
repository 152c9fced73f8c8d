#pragma once
// Bootstrap: the game scene's composition root. It builds the registries the scene needs at once,
// sets the banner's first state, owns the tap debounce that many buttons share, and is the game's one
// save-all, run when the game goes to the background, when it quits and from the exit popup.
//
// Rules:
// - Created (Awake): `instance` = this; the tree catalogue (TreeManager::InitInstance), then the
//   power-up registry (collaborators.InitPowerUps). The timer pump, the wallet and the tuning must
//   exist already (restored timers register with the pump, the catalogue writes into the wallet);
//   a missing one is logged.
// - 0.1 s of game time after it starts: the banner hides while the tutorial is not done or a
//   tutorial step shows, and shows otherwise.
// - Debounce: a handler tests CanClick() (`_isCanClick`; true while there is no Bootstrap) and then
//   calls StartWaitForCanClick(label), which logs "StartWaitForCanClick nameParam = " + label (for a
//   label that is not empty) and closes the gate for 0.1 s of game time. TryClick does both.
// - SaveGame, always in this order: trees, board rows, level, power-ups, tree box, coins; then a
//   flush of the preferences store and the error-level line "Bootstrap SaveGame". Each step is an
//   entry of `savers`; an empty entry (that part is not in the game) is logged and skipped; a step
//   that throws is logged and the rest still runs, the flush included. Parts added later fill their
//   entry; nobody edits the order.
// - CheckBugTutorial: with a tutorial manager, the five HUD button flags (tree, power-up, spin,
//   special, top banner) are set only when the tutorial is done or the bug step is the current one
//   (so a pause mid-tutorial does not open every tab); a showing bug step that may activate is
//   completed ("Bug Activate"). "On_Button_Show" is raised in every case.
// - Pause (to the background): the dragged tree is put back (GameSceneLinks ApplyDataWhenPause),
//   CheckBugTutorial, SaveGame. Coming back does nothing here. Quit: CheckBugTutorial, SaveGame.
// - SaveGameFromExitPopup: shows the saving overlay, saves, waits `delayForSaveData` seconds of
//   game time and quits.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Bootstrap : public engine::Component {
public:
    static inline engine::Ref<Bootstrap> instance;

    static constexpr float kCanClickSeconds = 0.1f;
    static constexpr float kBannerDelaySeconds = 0.1f;

    // Registries that parts added later bring.
    struct Collaborators {
        std::function<void()> InitPowerUps;  // PowerUpManager::InitInstance
    };
    static inline Collaborators collaborators;

    // The steps of the save-all. The defaults save the trees, the board, the level, the tree box and
    // the coins; the power-ups are empty until their part fills them.
    struct Savers {
        std::function<void()> SaveTrees;
        std::function<void()> SaveBoard;
        std::function<void()> SaveLevel;
        std::function<void()> SavePowerUps;
        std::function<void()> SaveBoxTrees;
        std::function<void()> SaveCoins;

        static Savers Defaults();
    };
    static inline Savers savers = Savers::Defaults();

    bool _isCanClick = true;
    engine::Ref<engine::GameObject> uiLoadingSaveData;  // the saving overlay
    float delayForSaveData = 0.6f;
    engine::Ref<engine::GameObject> particleEvolveObj;  // set in the scene; read by nothing

    static bool CanClick();
    // CanClick, and when it holds StartWaitForCanClick(label): true when the tap may go on.
    static bool TryClick(const std::string& label);
    void StartWaitForCanClick(const std::string& nameParam);

    static void SaveGame();
    static void CheckBugTutorial();
    void SaveGameFromExitPopup();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void RunSaveStep(const char* what, const std::function<void()>& save);
    void SetFirstBannerState();

    engine::RoutineHandle canClickRoutine_;
};
