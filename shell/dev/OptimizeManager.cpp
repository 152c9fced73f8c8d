/*
 * Flips the board object's own active flag on every call, and does nothing when no board is set.
 */
#include "shell/dev/OptimizeManager.h"

void OptimizeManager::ShowHideBoard() {
    if (engine::GameObject* board = boardObj.Get()) board->SetActive(!board->activeSelf());
}
