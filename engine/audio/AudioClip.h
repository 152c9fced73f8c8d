#pragma once
// AudioClip: a named, immutable run of mono PCM samples (floats in [-1, 1]) at kSampleRate. Clips are
// shared: sources, voices and the Clips registry hold the same clip through a ClipHandle, so a clip
// stays alive while anything still plays it.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return samples_; }
    size_t frameCount() const { return samples_.size(); }
    // Seconds of sound; > 0 for every clip the registry hands out.
    double length() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    float peak() const { return peak_; }

private:
    std::string name_;
    std::vector<float> samples_;
    float peak_ = 0.0f;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
