// Garden sounds: planting, growing, tapping trees, bugs and birds. tap_tree plays on every tap, so it
// is the softest and roundest of all.

#include "content/sound/Recipes.h"
#include "content/sound/Scatter.h"
#include "content/sound/Shaping.h"
#include "content/sound/Timbres.h"

namespace content::sound {
namespace {

// A wet, wobbling blip over a squelch of resonant noise.
void AddSquish(Samples& out, double at, double length, float fromHz, float toHz, uint32_t seed) {
    // The pop supplies the falling pitch; the fast vibrato set on it afterwards makes it wobble.
    Tone wobble = Pop(at, fromHz, toHz, length, 0.8f);
    wobble.vibratoHz = 35.0f;
    wobble.vibratoDepth = 0.12f;
    Add(out, wobble);
    NoiseBurst squelch;
    squelch.start = at;
    squelch.hold = length * 0.8;
    squelch.envelope = {0.004, length, 0.0f, 0.03};
    squelch.gain = 0.5f;
    // The cutoff falls while the pop's pitch falls, so noise and tone sink together. The seed
    // comes from the caller, which gives the tap and the kill different noise.
    squelch.cutoff = 1800.0f;
    squelch.endCutoff = 500.0f;
    squelch.resonance = 2.5f;
    squelch.seed = seed;
    Add(out, squelch);
}

}  // namespace

// A low thud and a short burst of dull noise start together, then three quiet bells follow 0.07 s
// apart, each softer than the last. The final bell is an octave above the second.
Samples PlantSound() {
    Samples out;
    Add(out, Pop(0.0, 160.0f, 70.0f, 0.16, 1.0f));
    NoiseBurst soil;
    soil.hold = 0.06;
    soil.envelope = {0.003, 0.08, 0.0f, 0.04};
    soil.gain = 0.7f;
    soil.cutoff = 600.0f;
    soil.endCutoff = 200.0f;
    soil.seed = 61;
    Add(out, soil);
    Add(out, Chime(0.12, 1568.0f, 0.25, 0.22f));
    Add(out, Chime(0.19, 1318.5f, 0.25, 0.18f));
    Add(out, Chime(0.26, 2637.0f, 0.2, 0.1f));
    return FinishOneShot(std::move(out), 0.6f);
}

Samples TreeGrownSound() {
    Samples out;
    const float rising[] = {783.99f, 987.77f, 1174.66f, 1567.98f};
    // The four notes of a G major chord start 0.07 s apart but ring for 0.7 s, so they pile up
    // into the full chord.
    for (int i = 0; i < 4; ++i) Add(out, Chime(0.07 * i, rising[i], 0.7, 0.7f));
    Scatter scatter(71);
    for (int i = 0; i < 10; ++i) {
        Add(out, Chime(scatter.Between(0.1f, 0.8f), scatter.Between(2500.0f, 4500.0f), 0.08, scatter.Between(0.05f, 0.1f)));
    }
    // Holds the top bell's pitch; the slow 0.2 s attack lets it swell in behind the bells instead
    // of adding another strike.
    Tone shimmer;
    shimmer.frequency = 1567.98f;
    shimmer.vibratoHz = 6.0f;
    shimmer.vibratoDepth = 0.004f;
    shimmer.hold = 0.5;
    shimmer.envelope = {0.2, 0.3, 0.7f, 0.4};
    shimmer.gain = 0.12f;
    Add(out, shimmer);
    return FinishOneShot(std::move(out), 0.65f);
}

Samples TapTreeSound() {
    Samples out;
    Tone body = Pop(0.0, 480.0f, 340.0f, 0.05, 1.0f);
    body.envelope.attack = 0.004;  // rounded front: no click to wear on the ear
    Add(out, body);
    // Exactly an octave above the body at both ends of its slide, but shorter and at 12% of the
    // gain, so it colours only the front.
    Add(out, Pop(0.0, 960.0f, 680.0f, 0.02, 0.12f));
    // Runs after both layers are in, so the whole mix is softened before its level is set.
    Smooth(out, 3000.0f);
    return FinishOneShot(std::move(out), 0.4f);
}

Samples BugTapSound() {
    Samples out;
    AddSquish(out, 0.0, 0.07, 420.0f, 170.0f, 81);
    return FinishOneShot(std::move(out), 0.5f);
}

Samples BugKillSound() {
    Samples out;
    AddSquish(out, 0.0, 0.1, 330.0f, 120.0f, 82);
    // Starts at 0.09 s, just before the 0.1 s squish is over, so the burst grows out of it without
    // a gap.
    Add(out, Pop(0.09, 900.0f, 420.0f, 0.06, 0.9f));
    return FinishOneShot(std::move(out), 0.6f);
}

Samples BirdSongSound() {
    Samples out;
    // Two rising chirps at 0 and 0.13 s; the falling note at 0.26 s keeps the same spacing and
    // closes the phrase.
    for (int i = 0; i < 2; ++i) {
        Tone chirp = Pop(0.13 * i, 2600.0f, 3900.0f, 0.06, 1.0f);
        chirp.envelope = {0.01, 0.06, 0.6f, 0.03};
        chirp.vibratoHz = 30.0f;
        chirp.vibratoDepth = 0.03f;
        Add(out, chirp);
    }
    Tone fall = Pop(0.26, 3800.0f, 2900.0f, 0.12, 0.9f);
    fall.envelope = {0.01, 0.1, 0.5f, 0.05};
    fall.vibratoHz = 30.0f;
    fall.vibratoDepth = 0.02f;
    Add(out, fall);
    return FinishOneShot(std::move(out), 0.45f);
}

}  // namespace content::sound
