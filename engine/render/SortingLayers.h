#pragma once
// Sorting layers: named bands of drawing order. Layers draw in this order, so anything in "Popup"
// is over anything in "Default" whatever its sorting order:
//
//   0 "Default"    the board, the HUD
//   1 "Tutorial"
//   2 "PanelPopup"
//   3 "Popup"
//   4 "FlyAnim"
//
// A drawable's place in the frame is its SortingKey (layer index, then sorting order), then its place
// in the scene tree. The draw pass and the UI raycaster compare the same keys.

#include <compare>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct SortingKey {
    int layer = 0;
    int order = 0;
    constexpr auto operator<=>(const SortingKey&) const = default;
};

class SortingLayers {
public:
    static std::span<const std::string_view> Names();
    // The index of a layer; an unknown name is "Default" (0), with one log line naming the caller's
    // object when `context` is given.
    static int IndexOf(std::string_view name, std::string_view context = {});
    static bool IsKnown(std::string_view name);
    // The name of a layer index ("Default" when out of range).
    static std::string_view NameOf(int index);
};

}  // namespace engine
