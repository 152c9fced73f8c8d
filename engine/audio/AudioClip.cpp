/*
 * Stores a clip's name and samples and finds their largest magnitude once, at construction.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {
    for (float sample : samples_) peak_ = std::fmax(peak_, std::fabs(sample));
}

}  // namespace engine
