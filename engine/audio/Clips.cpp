/*
 * Keeps a process-wide map from clip name to its recipe and the clip made from it. Registering
 * stores only the recipe; the samples are made later, when Find or SynthesizeAll reaches
 * Synthesize, which runs the recipe, repairs the samples and caches the clip in the entry. Nothing
 * here takes a lock, so calls must stay on one thread.
 */
#include "engine/audio/Clips.h"

#include <cmath>
#include <map>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Entry {
    Clips::Recipe recipe;
    ClipHandle clip;
};

// Built on the first call, so other static initialisers can register clips. std::less<> lets a
// string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

// Repairs what a recipe got wrong, so a faulty recipe can never send garbage to the speakers.
void Sanitize(const std::string& name, std::vector<float>& samples) {
    size_t repaired = 0;
    for (float& sample : samples) {
        // Tested before the range, because NaN compares false with both limits and would slip
        // through.
        if (!std::isfinite(sample)) {
            sample = 0.0f;
            ++repaired;
        } else if (sample > 1.0f || sample < -1.0f) {
            sample = sample > 0.0f ? 1.0f : -1.0f;
            ++repaired;
        }
    }
    if (repaired > 0) {
        Log::Warning("Audio clip \"" + name + "\": " + std::to_string(repaired) + " samples out of range were repaired");
    }
}

ClipHandle Synthesize(const std::string& name, Entry& entry) {
    std::vector<float> samples = entry.recipe ? entry.recipe() : std::vector<float>{};
    // Returning before entry.clip is set means the next Find runs the recipe again.
    if (samples.empty()) {
        Log::Error("Audio clip \"" + name + "\": its recipe made no samples");
        return nullptr;
    }
    Sanitize(name, samples);
    entry.clip = std::make_shared<const AudioClip>(name, std::move(samples));
    return entry.clip;
}

}  // namespace

void Clips::Register(std::string name, Recipe recipe) {
    Entry& entry = Registry()[std::move(name)];
    entry.recipe = std::move(recipe);
    // Drops only the registry's share; handles already given out keep the old clip alive.
    entry.clip.reset();
}

bool Clips::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

ClipHandle Clips::Find(std::string_view name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Warning("Audio clip \"" + std::string(name) + "\" is not registered");
        return nullptr;
    }
    if (found->second.clip) return found->second.clip;
    return Synthesize(found->first, found->second);
}

std::vector<std::string> Clips::Names() {
    std::vector<std::string> names;
    // The map iterates in key order, so the list needs no sort.
    for (const auto& [name, entry] : Registry()) names.push_back(name);
    return names;
}

void Clips::SynthesizeAll() {
    for (auto& [name, entry] : Registry()) {
        if (!entry.clip) Synthesize(name, entry);
    }
}

void Clips::Unregister(std::string_view name) {
    auto found = Registry().find(name);
    if (found != Registry().end()) Registry().erase(found);
}

}  // namespace engine
