/*
 * Turns a banner position into text: a switch gives the member name, and the Java name is that
 * text upper-cased, so changing a string here changes both.
 */
#include "publisher/AdPosition.h"

#include <cctype>

namespace MyApp::Api {

const char* AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::NONE: return "NONE";
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
        case AdPosition::LeftCenter: return "LeftCenter";
        case AdPosition::RightCenter: return "RightCenter";
        case AdPosition::TopCenter: return "TopCenter";
        case AdPosition::BottomCenter: return "BottomCenter";
    }
    // Reached only by a value outside the enumerators, such as a cast from 42, which then reads as
    // NONE.
    return "NONE";
}

std::string AdPositionJavaName(AdPosition position) {
    std::string name = AdPositionName(position);
    // Without the unsigned char cast, a negative char would make toupper undefined.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace MyApp::Api
