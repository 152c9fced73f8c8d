/*
 * Fills in Tone and NoiseBurst descriptions from a few arguments. Nothing is rendered or kept
 * here: the returned value is ready for Add, which mixes it into a buffer.
 */
#include "content/sound/Timbres.h"

namespace content::sound {

Tone Chime(double start, float hz, double ring, float gain) {
    Tone tone;
    // Higher partials die sooner: with `ring` 2 they get 0.7, 0.4 and 0.24 s, while the first
    // one's 0 leaves it to the envelope alone.
    tone.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.3f, ring * 0.35}, {3.0f, 0.12f, ring * 0.2}, {4.07f, 0.05f, ring * 0.12}};
    tone.frequency = hz;
    tone.start = start;
    tone.hold = ring;
    tone.envelope = {0.002, ring, 0.0f, 0.05};
    tone.gain = gain;
    return tone;
}

Tone Pop(double start, float fromHz, float toHz, double length, float gain) {
    Tone tone;
    tone.frequency = fromHz;
    tone.endFrequency = toHz;
    tone.start = start;
    tone.hold = length;
    tone.envelope = {0.003, length, 0.0f, 0.012};
    tone.gain = gain;
    return tone;
}

NoiseBurst Whoosh(double start, double length, float fromHz, float toHz, float gain, uint32_t seed) {
    NoiseBurst burst;
    burst.start = start;
    burst.hold = length * 0.6;
    // Hold plus release make up the whole length. For 1 s the swell peaks at 0.5 s, and the sweep
    // ends at 0.6 s, just as the 0.4 s fade begins.
    burst.envelope = {length * 0.5, 0.0, 1.0f, length * 0.4};
    burst.gain = gain;
    burst.filter = Filter::BandPass;
    burst.cutoff = fromHz;
    burst.endCutoff = toHz;
    burst.resonance = 1.4f;
    burst.seed = seed;
    return burst;
}

NoiseBurst Tick(double start, float centreHz, float gain, uint32_t seed) {
    NoiseBurst burst;
    burst.start = start;
    burst.hold = 0.002;
    burst.envelope = {0.0005, 0.01, 0.0f, 0.008};
    burst.gain = gain;
    burst.filter = Filter::BandPass;
    burst.cutoff = centreHz;
    burst.resonance = 2.0f;
    burst.seed = seed;
    return burst;
}

}  // namespace content::sound
