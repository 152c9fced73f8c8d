#pragma once
// AndroidBackButtonHandler: the publisher kit's double press of the back key. A release of the back
// key (Escape on the desktop) shows the hint toast "再按一次退出" and remembers the moment; a
// release less than 3000 ms after that moment opens the SDK's exit dialog with no actions (a
// confirm then quits the game) and leaves the moment where it was, so a third release within the
// same 3000 ms opens it again. The moment is the local wall clock in milliseconds since 1970.
// The home and game scenes watch the back key themselves, so this handler is kept out of them.

#include "engine/core/Component.h"

namespace MyApp::Utils {

class AndroidBackButtonHandler : public engine::Component {
public:
    static constexpr double kDoublePressMilliseconds = 3000.0;
    static constexpr const char* HintText = "再按一次退出";

    double lastTime = 0.0;

    void Update() override;
};

}  // namespace MyApp::Utils
