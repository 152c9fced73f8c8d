/*
 * Asks the switch once, in Awake; turning it on later shows nothing here.
 */
#include "shell/dev/TestInGame.h"

#include "shell/dev/TestControl.h"

void TestInGame::Awake() {
    if (!TestControl::TestAll()) return;
    if (engine::GameObject* canvas = canvasTest.Get()) canvas->SetActive(true);
}
