#pragma once
// AdPosition: where a banner sits. The values are the kit's own; the SDK is given the position by
// name, upper case (see AdPositionJavaName).

#include <string>

namespace MyApp::Api {

enum class AdPosition {
    NONE = -1,
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    LeftCenter = 7,
    RightCenter = 8,
    TopCenter = 9,
    BottomCenter = 10,
};

// The member name ("BottomCenter", "NONE").
const char* AdPositionName(AdPosition position);
// The name of the SDK's position field: the member name in upper case ("BOTTOMCENTER").
std::string AdPositionJavaName(AdPosition position);

}  // namespace MyApp::Api
