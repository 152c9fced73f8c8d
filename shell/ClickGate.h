#pragma once
// ClickGate: run-time conditions under which interface buttons of the shell refuse taps, answered
// by the parts of the game that own them.
//
// - IsBirdClicking(): the bonus bird is being tapped (from the tap until its gift box has opened).
//   The bird's manager installs the answer with SetBirdClickingQuery when it is created; without an
//   installed answer there is no bird, and the answer is false. The query should read false once
//   the bird's manager is gone (capture a Ref to it, not the object).
// - The installed query is dropped with every new World.
//
// Who asks: the button bounce (BaseButton), the tab buttons, the menu's done button, the tree box
// button and the x2 offer's button.

#include <functional>

class ClickGate {
public:
    static void SetBirdClickingQuery(std::function<bool()> query);
    static bool IsBirdClicking();
};
