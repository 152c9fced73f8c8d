/*
 * Picks an index by walking the weights and subtracting each from a scaled uniform value.
 */
#include "features/spin/WeightedPick.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

int WeightedPick::RandomItem(const std::vector<int>& weights) {
    if (weights.empty()) {
        engine::Log::Error("RandomItem: no items to pick from");
        return -1;
    }
    return RandomItem(weights, engine::Random::Value01());
}

int WeightedPick::RandomItem(const std::vector<int>& weights, float uniform) {
    if (weights.empty()) {
        engine::Log::Error("RandomItem: no items to pick from");
        return -1;
    }
    // Summed in 64 bits, since several large int weights could overflow an int.
    int64_t total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    float r = uniform * static_cast<float>(total);
    for (size_t i = 0; i < weights.size(); ++i) {
        const auto weight = static_cast<float>(std::max(weights[i], 0));
        if (r < weight) return static_cast<int>(i);
        r -= weight;
    }
    // Reached when the value is 1: weights 2, 3, 5 give r = 10, 8, 5, and 5 < 5 fails, so the last
    // index is returned.
    return static_cast<int>(weights.size()) - 1;
}
