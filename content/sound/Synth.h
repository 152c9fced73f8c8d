#pragma once
// The little synthesiser the game's sounds are made with: oscillators, envelopes, pitch sweeps, a
// filter and noise (Shaping.h finishes a clip). Everything renders into a mono buffer of
// floats at the engine's sample rate.
//
// Loops: a tone or noise burst added with Placement::Wrap goes round the end of the buffer and carries
// on at its start, so a note ringing past the loop point is heard at the top of the next pass and the
// loop has no seam. Sustained tones in a loop should use LoopFrequency, which rounds a pitch to a
// whole number of cycles per pass (at most half a cycle per pass off: inaudible).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::sound {

inline constexpr int kRate = engine::AudioClip::kSampleRate;
using Samples = std::vector<float>;

size_t FramesFor(double seconds);
Samples Silence(double seconds);
float MidiToHz(double midiNote);
float LoopFrequency(float hz, double loopSeconds);

enum class Wave { Sine, Triangle, SoftSquare, Noise };
enum class Placement { Grow, Wrap };  // Grow: lengthen the buffer to fit; Wrap: go round its end

// Attack (linear rise), decay (exponential fall to sustain), release (smooth fall to exactly 0), in
// seconds. The note is held for Tone::hold, then released.
struct Adsr {
    double attack = 0.005;
    double decay = 0.2;
    float sustain = 0.0f;
    double release = 0.05;
};

// A partial of a tone: a sine at `ratio` times the tone's frequency. `decay` > 0 makes it die away
// on its own with that time constant (bells: high partials fade first).
struct Partial {
    float ratio = 1.0f;
    float gain = 1.0f;
    double decay = 0.0;
};

struct Tone {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials;  // for Wave::Sine: empty means one plain sine
    float frequency = 440.0f;
    float endFrequency = 0.0f;      // > 0: glides there (exponentially) over the hold time
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;      // fraction of the frequency
    double start = 0.0;             // seconds into the buffer
    double hold = 0.1;
    Adsr envelope;
    float gain = 0.5f;
};

enum class Filter { LowPass, BandPass, HighPass };

struct NoiseBurst {
    double start = 0.0;
    double hold = 0.1;
    Adsr envelope;
    float gain = 0.3f;
    Filter filter = Filter::LowPass;
    float cutoff = 2000.0f;
    float endCutoff = 0.0f;  // > 0: sweeps there over the hold time
    float resonance = 0.7f;  // filter Q
    uint32_t seed = 1;
};

void Add(Samples& out, const Tone& tone, Placement placement = Placement::Grow);
void Add(Samples& out, const NoiseBurst& burst, Placement placement = Placement::Grow);

// The same in two steps: a tone rendered on its own (its start is ignored), then mixed in at a
// frame, scaled. The sequencer uses this to render a repeated note once.
Samples Render(const Tone& tone);
void AddAt(Samples& out, const Samples& sound, size_t startFrame, float gain, Placement placement = Placement::Grow);

// Loop layers that sound all the way through: a tone at constant level (its envelope and start are
// ignored; pass pitches and vibrato rates made with LoopFrequency) and white noise.
void AddDrone(Samples& loop, const Tone& tone);
void AddNoise(Samples& loop, float gain, uint32_t seed);

}  // namespace content::sound
