/*
 * Translates sorting layer names to indices and back by searching one fixed table. Unknown input
 * in either direction falls back to the first entry, with a warning only when looking up a name;
 * IsKnown tests a name silently.
 */
#include "engine/render/SortingLayers.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Position is the layer index, so reordering changes what draws on top, and the first entry must
// remain the fallback.
constexpr std::array<std::string_view, 5> kLayerNames = {"Default", "Tutorial", "PanelPopup", "Popup", "FlyAnim"};

}  // namespace

std::span<const std::string_view> SortingLayers::Names() { return kLayerNames; }

int SortingLayers::IndexOf(std::string_view name, std::string_view context) {
    for (size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) return static_cast<int>(i);
    }
    std::string line = "Unknown sorting layer \"" + std::string(name) + "\"";
    if (!context.empty()) line += " on \"" + std::string(context) + "\"";
    Log::Warning(line + "; using \"Default\"");
    return 0;
}

bool SortingLayers::IsKnown(std::string_view name) {
    for (const std::string_view known : kLayerNames) {
        if (known == name) return true;
    }
    return false;
}

std::string_view SortingLayers::NameOf(int index) {
    if (index < 0 || index >= static_cast<int>(kLayerNames.size())) return kLayerNames[0];
    return kLayerNames[static_cast<size_t>(index)];
}

}  // namespace engine
