#pragma once
// DesktopJava: registers with a bridge the Java classes the game calls, as desktop stand-ins.
//
//   class                          answers
//   org.grove.engine.Player        static "currentActivity"
//   (the activity)                 "HideSplash", "OpenTerms", "OpenPrivacy", "OpenHelp": logged, no
//                                  effect; "getApplicationContext"; "runOnUiThread"(Runnable proxy)
//   android.widget.Toast           static "makeText"(context, text, duration), "LENGTH_SHORT" (0);
//                                  "show" on the made toast shows it on the DesktopDevice
//   com.merulin.base.AdPosition    one static field per banner position (NONE, TOP, BOTTOM, ...)
//   com.merulin.base.Helper        the publisher SDK's static calls, over the DesktopDevice
//
// Every bridge gets them when it is made.

namespace engine {

class JavaBridge;
class World;

class DesktopJava {
public:
    static constexpr const char* kActivityClass = "org.grove.engine.Activity";
    static constexpr const char* kContextClass = "android.content.Context";
    static constexpr const char* kToastClass = "android.widget.Toast";
    static constexpr const char* kAdPositionClass = "com.merulin.base.AdPosition";
    static constexpr const char* kHelperClass = "com.merulin.base.Helper";

    static void Install(JavaBridge& bridge, World& world);
};

}  // namespace engine
