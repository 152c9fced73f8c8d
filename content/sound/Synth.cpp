#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace content::sound {
namespace {

constexpr float kPhaseUnitsPerHz = 4294967296.0f / static_cast<float>(kRate);  // phase wraps at 2^32

// sin(2 pi phase / 2^32) to within 0.001: a parabola through the sine's zeros and peaks, bent once
// more towards the curve. Branch-free, so the compiler can run it on several samples at once; it
// runs for every partial of every sample.
float FastSine(uint32_t phase) {
    const float x = static_cast<float>(static_cast<int32_t>(phase)) * (1.0f / 2147483648.0f);  // half-turns, [-1, 1)
    const float p = 4.0f * x * (1.0f - std::fabs(x));
    return p + 0.225f * (p * std::fabs(p) - p);
}

uint32_t NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float WhiteNoise(uint32_t& state) { return static_cast<float>(NextNoise(state)) * (2.0f / 4294967296.0f) - 1.0f; }

template <Wave kWave>
float WaveOf(uint32_t phase, uint32_t& noise) {
    if constexpr (kWave == Wave::Sine) {
        return FastSine(phase);
    } else if constexpr (kWave == Wave::Triangle) {
        // 0 at phase 0, rising like the sine.
        const float x = static_cast<float>(static_cast<int32_t>(phase)) * (1.0f / 2147483648.0f);
        return std::copysign(1.0f - std::fabs(2.0f * std::fabs(x) - 1.0f), x);
    } else if constexpr (kWave == Wave::SoftSquare) {
        // Only the first three odd harmonics: the hollow square colour without the buzz.
        return 1.1f * (FastSine(phase) + FastSine(phase * 3u) / 3.0f + FastSine(phase * 5u) / 5.0f);
    } else {
        return WhiteNoise(noise);
    }
}

constexpr size_t kBlock = 64;

// Powers 0..kBlock-1 of a per-sample factor, and the factor for a whole block: an exponential curve
// filled a block at a time without a per-sample dependency.
struct Powers {
    std::array<float, kBlock> within{};
    float perBlock = 1.0f;
    explicit Powers(float factor) {
        within[0] = 1.0f;
        for (size_t k = 1; k < kBlock; ++k) within[k] = within[k - 1] * factor;
        perBlock = within[kBlock - 1] * factor;
    }
};

// The frames of an Adsr held for `hold` seconds: attack (linear rise from 0), decay towards the
// sustain level (exponential, over 99 % done after `decay` seconds), hold, release to exactly 0.
class Envelope {
public:
    Envelope(const Adsr& adsr, double hold)
        : attack_(std::max<size_t>(1, FramesFor(adsr.attack))),
          hold_(std::max(attack_, FramesFor(hold))),
          release_(std::max<size_t>(1, FramesFor(adsr.release))),
          sustain_(adsr.sustain),
          decayFactor_(std::exp(-5.0 / (std::max(adsr.decay, 1e-4) * kRate))) {}

    size_t length() const { return hold_ + release_; }
    size_t holdFrames() const { return hold_; }

    // Multiplies `out` (a whole number of blocks, at least length() frames) by the envelope times
    // `gain`. Blocks inside one stage take a fixed-length loop that vectorises; the few blocks that
    // straddle two stages go sample by sample.
    void Apply(std::span<float> out, float gain) const {
        const Powers fall(static_cast<float>(decayFactor_));
        const float fromRelease = gain * LevelAt(hold_ - 1);
        const float perAttackFrame = gain / static_cast<float>(attack_);
        const float perReleaseFrame = 1.0f / static_cast<float>(release_);
        for (size_t begin = 0; begin < out.size(); begin += kBlock) {
            float* block = out.data() + begin;
            const size_t end = begin + kBlock;
            if (end <= attack_) {
                for (size_t k = 0; k < kBlock; ++k) block[k] *= perAttackFrame * static_cast<float>(begin + k);
            } else if (begin >= attack_ && end <= hold_) {
                const float start = gain * (1.0f - sustain_) * static_cast<float>(std::pow(decayFactor_, static_cast<double>(begin - attack_)));
                for (size_t k = 0; k < kBlock; ++k) block[k] *= gain * sustain_ + start * fall.within[k];
            } else if (begin >= hold_ && end <= length()) {
                for (size_t k = 0; k < kBlock; ++k) {
                    const float x = 1.0f - static_cast<float>(begin + k - hold_) * perReleaseFrame;
                    block[k] *= fromRelease * x * x;
                }
            } else {
                for (size_t k = 0; k < kBlock; ++k) block[k] *= gain * LevelAt(begin + k);
            }
        }
    }

private:
    float LevelAt(size_t t) const {
        if (t < attack_) return static_cast<float>(t) / static_cast<float>(attack_);
        if (t < hold_) return sustain_ + (1.0f - sustain_) * static_cast<float>(std::pow(decayFactor_, static_cast<double>(t - attack_)));
        if (t >= length()) return 0.0f;
        const float x = 1.0f - static_cast<float>(t - hold_) / static_cast<float>(release_);
        const float from = LevelAt(hold_ - 1);
        return from * x * x;
    }

    size_t attack_;
    size_t hold_;
    size_t release_;
    float sustain_;
    double decayFactor_;
};

// dst += gain * src over n samples; the two never overlap. Blocks of a fixed size vectorise.
void MixInto(float* __restrict dst, const float* __restrict src, size_t n, float gain) {
    constexpr size_t kChunk = 16;
    size_t i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        for (size_t k = 0; k < kChunk; ++k) dst[i + k] += gain * src[i + k];
    }
    for (; i < n; ++i) dst[i] += gain * src[i];
}

// Where a sound of `length` frames starting at `start` goes; false when it has nowhere to go.
bool Prepare(Samples& out, size_t start, size_t length, Placement placement) {
    if (placement == Placement::Grow) {
        if (out.size() < start + length) out.resize(start + length, 0.0f);
        return true;
    }
    return !out.empty();
}

// State-variable filter (trapezoidal form): stays stable and smooth while its cutoff sweeps.
class SweepFilter {
public:
    SweepFilter(Filter kind, float resonance) : kind_(kind), damping_(1.0f / std::max(resonance, 0.1f)) {}

    void SetCutoff(float hz) {
        const float limited = std::clamp(hz, 20.0f, 0.45f * static_cast<float>(kRate));
        const float g = static_cast<float>(std::tan(std::numbers::pi * limited / kRate));
        a1_ = 1.0f / (1.0f + g * (g + damping_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float Process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (kind_) {
            case Filter::LowPass:
                return v2;
            case Filter::BandPass:
                return v1 * damping_;  // unity gain at the centre
            case Filter::HighPass:
                return input - damping_ * v1 - v2;
        }
        return v2;
    }

private:
    Filter kind_;
    float damping_;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Per-sample factor of an exponential glide from `from` to `to` over `frames`.
float GlideFactor(float from, float to, size_t frames) {
    if (to <= 0.0f || from <= 0.0f || frames == 0) return 1.0f;
    return static_cast<float>(std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(frames)));
}

}  // namespace

size_t FramesFor(double seconds) { return seconds <= 0.0 ? 0 : static_cast<size_t>(std::llround(seconds * kRate)); }

Samples Silence(double seconds) { return Samples(FramesFor(seconds), 0.0f); }

float MidiToHz(double midiNote) { return static_cast<float>(440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0)); }

float LoopFrequency(float hz, double loopSeconds) {
    const double cycles = std::max(1.0, std::round(hz * loopSeconds));
    return static_cast<float>(cycles / loopSeconds);
}

namespace {

// The phase of a bending tone's fundamental (glide and vibrato) at every frame; empty when its pitch
// holds still. Harmonic partials of a bending tone are whole multiples of this phase.
std::vector<uint32_t> BentPhases(const Tone& tone, size_t holdFrames, size_t frames) {
    const bool glides = tone.endFrequency > 0.0f && tone.endFrequency != tone.frequency;
    if (!glides && tone.vibratoDepth <= 0.0f) return {};
    std::vector<uint32_t> phases(frames);
    const float glide = GlideFactor(tone.frequency, tone.endFrequency, holdFrames);
    const uint32_t vibratoStep = static_cast<uint32_t>(static_cast<int32_t>(tone.vibratoHz * kPhaseUnitsPerHz));
    uint32_t vibratoPhase = 0;
    uint32_t phase = 0;
    float step = tone.frequency * kPhaseUnitsPerHz;
    for (size_t t = 0; t < frames; ++t) {
        phases[t] = phase;
        // Steps stay below half a turn (the tone is under the Nyquist frequency), so a signed
        // conversion is exact and much cheaper than an unsigned one.
        phase += static_cast<uint32_t>(static_cast<int32_t>(step * (1.0f + tone.vibratoDepth * FastSine(vibratoPhase))));
        vibratoPhase += vibratoStep;
        if (t < holdFrames) step *= glide;
    }
    return phases;
}

// Adds one partial into `out` (whose size is a whole number of blocks), a block at a time: inside a
// block its own decay comes from a table of powers and its phase from the frame index (or from the
// fundamental's phases), so no sample waits on the one before and the loops vectorise.
template <Wave kWave>
void AddPartial(std::span<float> out, const Partial& partial, float frequency, const std::vector<uint32_t>& bent) {
    const Powers fade(partial.decay > 0.0 ? static_cast<float>(std::exp(-1.0 / (partial.decay * kRate))) : 1.0f);
    const uint32_t step = static_cast<uint32_t>(static_cast<int32_t>(frequency * partial.ratio * kPhaseUnitsPerHz));
    const auto multiple = static_cast<uint32_t>(partial.ratio);
    const bool harmonic = static_cast<float>(multiple) == partial.ratio;
    uint32_t phase = 0;
    uint32_t noise = 0x9E3779B9u;
    float level = partial.gain;
    for (size_t begin = 0; begin < out.size(); begin += kBlock) {
        float* block = out.data() + begin;
        if (bent.empty()) {
            for (size_t k = 0; k < kBlock; ++k) {
                block[k] += level * fade.within[k] * WaveOf<kWave>(phase + static_cast<uint32_t>(k) * step, noise);
            }
            phase += static_cast<uint32_t>(kBlock) * step;
        } else if (harmonic) {
            const uint32_t* phases = bent.data() + begin;
            for (size_t k = 0; k < kBlock; ++k) block[k] += level * fade.within[k] * WaveOf<kWave>(phases[k] * multiple, noise);
        } else {
            // An inharmonic partial of a bending tone follows the fundamental's steps, scaled.
            for (size_t k = 0; k < kBlock; ++k) {
                const size_t t = begin + k;
                block[k] += level * fade.within[k] * WaveOf<kWave>(phase, noise);
                const float fundamentalStep = t + 1 < bent.size() ? static_cast<float>(bent[t + 1] - bent[t]) : 0.0f;
                phase += static_cast<uint32_t>(static_cast<int32_t>(fundamentalStep * partial.ratio));
            }
        }
        level *= fade.perBlock;
    }
}

template <Wave kWave>
void AddPartials(const Tone& tone, size_t holdFrames, std::span<float> out) {
    const std::vector<uint32_t> bent = BentPhases(tone, holdFrames, out.size());
    const float highest = std::max(tone.frequency, tone.endFrequency) * (1.0f + tone.vibratoDepth);
    const std::vector<Partial> one{Partial{}};
    for (const Partial& partial : tone.partials.empty() ? one : tone.partials) {
        if (highest * partial.ratio > 0.45f * static_cast<float>(kRate)) continue;  // would alias
        AddPartial<kWave>(out, partial, tone.frequency, bent);
    }
}

}  // namespace

Samples Render(const Tone& tone) {
    Envelope envelope(tone.envelope, tone.hold);
    Samples out((envelope.length() + kBlock - 1) / kBlock * kBlock, 0.0f);
    switch (tone.wave) {
        case Wave::Sine:
            AddPartials<Wave::Sine>(tone, envelope.holdFrames(), out);
            break;
        case Wave::Triangle:
            AddPartials<Wave::Triangle>(tone, envelope.holdFrames(), out);
            break;
        case Wave::SoftSquare:
            AddPartials<Wave::SoftSquare>(tone, envelope.holdFrames(), out);
            break;
        case Wave::Noise:
            AddPartials<Wave::Noise>(tone, envelope.holdFrames(), out);
            break;
    }
    envelope.Apply(out, tone.gain);
    out.resize(envelope.length());
    return out;
}

void AddAt(Samples& out, const Samples& sound, size_t startFrame, float gain, Placement placement) {
    if (!Prepare(out, startFrame, sound.size(), placement)) return;
    size_t index = startFrame % out.size();
    size_t done = 0;
    while (done < sound.size()) {
        // Contiguous stretches up to the end of the buffer, then round to its start.
        const size_t stretch = std::min(sound.size() - done, out.size() - index);
        MixInto(out.data() + index, sound.data() + done, stretch, gain);
        done += stretch;
        index = 0;
    }
}

void Add(Samples& out, const Tone& tone, Placement placement) { AddAt(out, Render(tone), FramesFor(tone.start), 1.0f, placement); }

void Add(Samples& out, const NoiseBurst& burst, Placement placement) {
    Envelope envelope(burst.envelope, burst.hold);
    Samples sound((envelope.length() + kBlock - 1) / kBlock * kBlock, 0.0f);
    SweepFilter filter(burst.filter, burst.resonance);
    const float glide = GlideFactor(burst.cutoff, burst.endCutoff, envelope.holdFrames());
    constexpr size_t kRetuneEvery = 16;  // the filter's tuning costs a tan(): refresh it every few samples
    float cutoff = burst.cutoff;
    uint32_t noise = burst.seed == 0 ? 1u : burst.seed;
    for (size_t t = 0; t < envelope.length(); ++t) {
        if (t % kRetuneEvery == 0) filter.SetCutoff(cutoff);
        sound[t] = filter.Process(WhiteNoise(noise));
        if (t < envelope.holdFrames()) cutoff *= glide;
    }
    envelope.Apply(sound, burst.gain);
    sound.resize(envelope.length());
    AddAt(out, sound, FramesFor(burst.start), 1.0f, placement);
}

void AddDrone(Samples& loop, const Tone& tone) {
    Tone held = tone;
    held.start = 0.0;
    held.endFrequency = 0.0f;
    // Flat: full level from the second sample on. Every wave is 0 at phase 0, so the silent first
    // sample of the envelope is exactly what the wave would have given there.
    held.envelope = {0.0, 0.0, 1.0f, 0.0};
    held.hold = static_cast<double>(loop.size()) / kRate;
    Samples layer;
    Add(layer, held);
    for (size_t i = 0; i < loop.size() && i < layer.size(); ++i) loop[i] += layer[i];
}

void AddNoise(Samples& loop, float gain, uint32_t seed) {
    uint32_t state = seed == 0 ? 1u : seed;
    for (float& sample : loop) sample += gain * WhiteNoise(state);
}

}  // namespace content::sound
