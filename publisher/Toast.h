#pragma once
// Toast: a short platform toast. ShowMessage asks the current activity to run, on its UI thread, a
// call of "android.widget.Toast".makeText(the application context, msg, LENGTH_SHORT) followed by
// "show" on the result. A failing Java call is logged; the toast is then not shown.

#include <string>

namespace MyApp::Utils {

class Toast {
public:
    static void ShowMessage(const std::string& msg);
};

}  // namespace MyApp::Utils
