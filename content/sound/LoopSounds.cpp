// The looping effects: booster shimmer, the loop of several boosters at once, rain, bee and bird wings. Each is built round its own loop
// (layers wrap, steady tones have whole cycles per pass) so it repeats without a seam.

#include <array>

#include "content/sound/Recipes.h"
#include "content/sound/Scatter.h"
#include "content/sound/Shaping.h"
#include "content/sound/Timbres.h"

namespace content::sound {

Samples BoosterLoop() {
    constexpr double kLoop = 2.0;
    constexpr std::array<float, 16> kArpeggio = {659.26f,  987.77f,  1318.51f, 1661.22f, 1975.53f, 1661.22f, 1318.51f, 987.77f,
                                                 659.26f,  987.77f,  1318.51f, 1661.22f, 1975.53f, 2637.02f, 1975.53f, 1661.22f};
    Samples loop = Silence(kLoop);
    for (size_t i = 0; i < kArpeggio.size(); ++i) {
        const float accent = i % 4 == 0 ? 0.9f : 0.6f;
        Add(loop, Chime(0.125 * static_cast<double>(i), kArpeggio[i], 0.2, accent), Placement::Wrap);
    }
    Samples shimmer = Silence(kLoop);
    for (float hz : {1318.51f, 1661.22f, 1975.53f}) {
        Tone tone;
        tone.frequency = LoopFrequency(hz, kLoop);
        tone.vibratoHz = LoopFrequency(5.0f, kLoop);
        tone.vibratoDepth = 0.002f;
        tone.gain = 0.07f;
        AddDrone(shimmer, tone);
    }
    Tremolo(shimmer, 8.0f, 0.7f);
    for (size_t i = 0; i < loop.size(); ++i) loop[i] += shimmer[i];
    return FinishLoop(std::move(loop), 0.45f);
}

// Several boosters at once: brighter and busier than any single one, so the change is heard. A
// triplet run of plucked bells over G major (the single booster loop shimmers in E), a warm pad
// that swells once a second, a soft low pulse on every beat and a few glints on top.
Samples MixBoosterLoop() {
    constexpr double kLoop = 2.0;
    constexpr double kStep = kLoop / 12.0;
    constexpr std::array<float, 12> kRun = {783.99f,  987.77f, 1174.66f, 1318.51f, 1567.98f, 1318.51f,
                                            1174.66f, 987.77f, 1174.66f, 1567.98f, 1975.53f, 1567.98f};
    Samples loop = Silence(kLoop);
    for (size_t i = 0; i < kRun.size(); ++i) {
        const float accent = i % 3 == 0 ? 0.8f : 0.5f;
        Add(loop, Chime(kStep * static_cast<double>(i), kRun[i], 0.32, accent), Placement::Wrap);
    }
    Samples pad = Silence(kLoop);
    for (float hz : {392.0f, 493.88f, 587.33f}) {
        Tone tone;
        tone.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.2f, 0.0}};
        tone.frequency = LoopFrequency(hz, kLoop);
        tone.vibratoHz = LoopFrequency(4.5f, kLoop);
        tone.vibratoDepth = 0.003f;
        tone.gain = 0.09f;
        AddDrone(pad, tone);
    }
    Tremolo(pad, 1.0f, 0.5f);
    for (size_t i = 0; i < loop.size(); ++i) loop[i] += pad[i];
    for (int beat = 0; beat < 4; ++beat) {
        Add(loop, Pop(0.5 * beat, 210.0f, 150.0f, 0.16, beat % 2 == 0 ? 0.5f : 0.35f), Placement::Wrap);
    }
    Scatter scatter(111);
    for (int i = 0; i < 8; ++i) {
        const double at = scatter.Between(0.0f, static_cast<float>(kLoop));
        Add(loop, Tick(at, scatter.Between(6000.0f, 8000.0f), scatter.Between(0.04f, 0.08f), 500u + static_cast<uint32_t>(i)),
            Placement::Wrap);
    }
    Smooth(loop, 9000.0f, Placement::Wrap);
    return FinishLoop(std::move(loop), 0.45f);
}

Samples RainLoop() {
    constexpr double kLoop = 3.0;
    Samples bed = Silence(kLoop);
    AddNoise(bed, 1.0f, 91);
    Smooth(bed, 1400.0f, Placement::Wrap);
    Smooth(bed, 1400.0f, Placement::Wrap);
    Samples rumble = bed;
    Smooth(rumble, 180.0f, Placement::Wrap);
    for (size_t i = 0; i < bed.size(); ++i) bed[i] -= rumble[i];

    Scatter scatter(92);
    for (int i = 0; i < 60; ++i) {  // drops: tiny rising bubbles
        const float pitch = scatter.Between(1400.0f, 2600.0f);
        const double at = scatter.Between(0.0f, static_cast<float>(kLoop));
        Add(bed, Pop(at, pitch, pitch * 1.6f, scatter.Between(0.012f, 0.02f), scatter.Between(0.03f, 0.09f)), Placement::Wrap);
    }
    for (int i = 0; i < 40; ++i) {  // and the patter of drops on leaves
        const double at = scatter.Between(0.0f, static_cast<float>(kLoop));
        Add(bed, Tick(at, scatter.Between(4000.0f, 6000.0f), scatter.Between(0.05f, 0.1f), 200u + static_cast<uint32_t>(i)), Placement::Wrap);
    }
    return FinishLoop(std::move(bed), 0.4f);
}

Samples BeeLoop() {
    constexpr double kLoop = 2.0;
    Samples loop = Silence(kLoop);
    Tone buzz;
    for (int harmonic = 1; harmonic <= 10; ++harmonic) {
        buzz.partials.push_back({static_cast<float>(harmonic), 1.0f / static_cast<float>(harmonic), 0.0});
    }
    buzz.frequency = LoopFrequency(180.0f, kLoop);
    buzz.vibratoHz = LoopFrequency(5.5f, kLoop);
    buzz.vibratoDepth = 0.025f;
    buzz.gain = 1.0f;
    AddDrone(loop, buzz);
    buzz.frequency = LoopFrequency(183.5f, kLoop);  // a second wing, slightly off, for a soft beating
    buzz.gain = 0.5f;
    AddDrone(loop, buzz);
    Smooth(loop, 2200.0f, Placement::Wrap);
    Smooth(loop, 2200.0f, Placement::Wrap);
    Tremolo(loop, 0.5f, 0.4f);  // the bee drifts nearer and away once per pass
    return FinishLoop(std::move(loop), 0.35f);
}

Samples BirdWingsLoop() {
    constexpr double kLoop = 1.0;
    Samples loop = Silence(kLoop);
    Scatter scatter(101);
    for (int i = 0; i < 5; ++i) {
        NoiseBurst flap;
        flap.start = 0.02 + 0.2 * i;
        flap.hold = 0.04;
        flap.envelope = {0.015, 0.05, 0.0f, 0.06};
        flap.gain = 0.8f * scatter.Between(0.85f, 1.0f);
        flap.filter = Filter::BandPass;
        flap.cutoff = 800.0f;
        flap.endCutoff = 350.0f;
        flap.resonance = 0.8f;
        flap.seed = 300u + static_cast<uint32_t>(i);
        Add(loop, flap, Placement::Wrap);
        NoiseBurst rustle = flap;
        rustle.filter = Filter::HighPass;
        rustle.cutoff = 2500.0f;
        rustle.endCutoff = 0.0f;
        rustle.gain = 0.08f;
        rustle.seed = 400u + static_cast<uint32_t>(i);
        Add(loop, rustle, Placement::Wrap);
    }
    return FinishLoop(std::move(loop), 0.4f);
}

}  // namespace content::sound
