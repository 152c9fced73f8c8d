// Reward sounds: bright chimes and rising figures, pleasant rather than loud.

#include <array>

#include "content/sound/Recipes.h"
#include "content/sound/Scatter.h"
#include "content/sound/Shaping.h"
#include "content/sound/Timbres.h"

namespace content::sound {
namespace {

// Equal-tempered pitches in hertz; the same letter one octave up is double the frequency.
constexpr float kB5 = 987.77f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kC6 = 1046.50f;
constexpr float kD6 = 1174.66f;
constexpr float kE6 = 1318.51f;
constexpr float kG6 = 1567.98f;
constexpr float kB6 = 1975.53f;

// Faint high glints scattered over a stretch of time.
void AddGlitter(Samples& out, double from, double to, int count, float gain, uint32_t seed) {
    // Times are spread evenly between from and to, and each glint gets between half and all of the
    // given gain. The end only limits where a glint starts, so its ring can run past it.
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const double at = from + (to - from) * scatter.Between(0.0f, 1.0f);
        Add(out, Chime(at, scatter.Between(2400.0f, 4200.0f), 0.09, gain * scatter.Between(0.5f, 1.0f)));
    }
}

// Brass-like: a strong row of harmonics, softened by a slow-ish attack.
Tone Horn(double start, float hz, double hold, float gain) {
    Tone tone;
    tone.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.5f, 0.0}, {3.0f, 0.28f, 0.0}, {4.0f, 0.12f, 0.0}};
    tone.frequency = hz;
    tone.start = start;
    tone.hold = hold;
    tone.envelope = {0.018, 0.15, 0.7f, 0.12};
    tone.gain = gain;
    return tone;
}

}  // namespace

Samples CoinSound() {
    Samples out;
    // The first bell is short and the second, five semitones higher, enters at 0.075 s and rings
    // on, which makes the figure leap upwards.
    Add(out, Chime(0.0, kB5, 0.12, 0.8f));
    Add(out, Chime(0.075, kE6, 0.45, 1.0f));
    return FinishOneShot(std::move(out), 0.6f);
}

Samples CollectCoinsSound() {
    constexpr std::array<float, 8> kRun = {1318.5f, 1480.0f, 1318.5f, 1661.2f, 1480.0f, 1760.0f, 1661.2f, 1975.5f};
    Samples out;
    for (size_t i = 0; i < kRun.size(); ++i) {
        // The last bell rings about twice as long to close the run. The gain falls by 0.04 a note,
        // from 1.0 to 0.72 on the eighth, so the overlapping bells do not build up.
        const bool last = i + 1 == kRun.size();
        Add(out, Chime(0.065 * static_cast<double>(i), kRun[i], last ? 0.45 : 0.22, 1.0f - 0.04f * static_cast<float>(i)));
    }
    return FinishOneShot(std::move(out), 0.65f);
}

Samples LevelUpSound() {
    constexpr std::array<float, 5> kArpeggio = {kC5, kE5, kG5, kC6, kE6};
    Samples out;
    for (size_t i = 0; i < kArpeggio.size(); ++i) {
        // The top two notes, C6 and E6, ring longer and carry the end of the figure.
        const double ring = i >= 3 ? 0.9 : 0.5;
        Add(out, Chime(0.09 * static_cast<double>(i), kArpeggio[i], ring, 0.8f));
    }
    for (float hz : {kC5, kG5}) {  // a warm bed under the bells
        Tone pad;
        pad.wave = Wave::Triangle;
        pad.frequency = hz;
        pad.hold = 0.55;
        pad.envelope = {0.06, 0.3, 0.5f, 0.4};
        pad.gain = 0.12f;
        Add(out, pad);
    }
    // Begins at 0.35 s, about when the last bell strikes at 0.36 s, so the glints decorate the
    // tail and not the climb.
    AddGlitter(out, 0.35, 0.9, 6, 0.08f, 31);
    return FinishOneShot(std::move(out), 0.7f);
}

Samples UpgradeSound() {
    Samples out;
    Tone low = Chime(0.0, kG5, 0.25, 0.8f);
    low.envelope = {0.005, 0.25, 0.25f, 0.12};
    low.hold = 0.1;
    Add(out, low);
    // Starts 3% flat, at about 1139 Hz, and slides to 1174.66 Hz.
    Tone high = Chime(0.11, kD6 * 0.97f, 0.5, 1.0f);
    high.endFrequency = kD6;  // a small scoop up into the second note
    high.hold = 0.04;
    high.envelope = {0.005, 0.35, 0.3f, 0.35};
    Add(out, high);
    return FinishOneShot(std::move(out), 0.65f);
}

Samples UnlockSound() {
    Samples out;
    // Two clicks 0.07 s apart, each a tick with a low pop under it, suggest a lock turning. The
    // bells follow at 0.14 s, one step later, with a quieter one a fifth above the main note.
    Add(out, Tick(0.0, 2500.0f, 0.6f, 41));
    Add(out, Pop(0.0, 320.0f, 180.0f, 0.03, 0.5f));
    Add(out, Tick(0.07, 3200.0f, 0.6f, 42));
    Add(out, Pop(0.07, 260.0f, 150.0f, 0.03, 0.45f));
    Add(out, Chime(0.14, kE6, 0.7, 0.8f));
    Add(out, Chime(0.14, kB6, 0.5, 0.3f));
    return FinishOneShot(std::move(out), 0.65f);
}

Samples RewardSound() {
    Samples out;
    Add(out, Chime(0.0, kC6, 0.8, 0.8f));
    Add(out, Chime(0.06, kE6, 0.8, 0.7f));
    Add(out, Chime(0.12, kG6, 1.0, 0.65f));
    Tone warmth = Chime(0.0, kC5, 0.6, 0.25f);
    // Empties the list of partials that Chime may have set, so the low C supports the bells
    // without adding their overtones.
    warmth.partials = {};
    Add(out, warmth);
    return FinishOneShot(std::move(out), 0.65f);
}

Samples SpinRewardSound() {
    Samples out;
    const std::array<float, 3> kTriplet = {kC5, kE5, kG5};
    // Three short notes at 0, 0.08 and 0.16 s lead into the full chord at 0.26 s.
    for (size_t i = 0; i < kTriplet.size(); ++i) Add(out, Horn(0.08 * static_cast<double>(i), kTriplet[i], 0.05, 0.6f));
    for (float hz : {kC5, kE5, kG5, kC6}) {
        Tone chord = Horn(0.26, hz, 0.45, 0.35f);
        chord.vibratoHz = 5.0f;
        chord.vibratoDepth = 0.003f;
        // Changes only the release, from Horn's 0.12 to 0.3, so the chord fades more gently than
        // the short notes before it.
        chord.envelope.release = 0.3;
        Add(out, chord);
    }
    Add(out, Chime(0.26, kC6 * 2.0f, 0.6, 0.25f));
    Smooth(out, 5000.0f);  // takes the edge off the horns
    return FinishOneShot(std::move(out), 0.7f);
}

}  // namespace content::sound
