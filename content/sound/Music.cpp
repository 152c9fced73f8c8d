// The two music loops. Day: C major at 80 beats a minute, eight bars (24 s), a bell melody over
// broken chords, a soft pad and a round bass. Night: A minor at 66 beats a minute, eight bars
// (about 29 s), slower and sparser, pure tones with slow swells. Both sit well under the effects.

#include <array>
#include <vector>

#include "content/sound/Recipes.h"
#include "content/sound/Shaping.h"
#include "content/sound/Sequencer.h"

namespace content::sound {
namespace {

// Each chord table, bass line and melody in both songs has one entry per bar, so changing this
// means extending them all.
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

using Triad = std::array<int, 3>;

// One note per step of `pattern` (indices into the bar's chord), `stepBeats` apart, every bar.
std::vector<Note> BrokenChords(const std::array<Triad, kBars>& chords, const std::vector<int>& pattern, double stepBeats,
                               float accent, float soft) {
    // The pattern should fill a bar exactly: eight steps of 0.5 beats by day, four steps of 1 beat
    // by night. Its entries must be 0 to 2, as they index a triad without a check.
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            // Beats count from the start of the song: step 3 of the second bar with half-beat
            // steps falls on 4 + 1.5 = 5.5.
            const double beat = bar * kBeatsPerBar + stepBeats * static_cast<double>(step);
            const float velocity = step % 2 == 0 ? accent : soft;
            notes.push_back({beat, stepBeats, chords[static_cast<size_t>(bar)][static_cast<size_t>(pattern[step])], velocity});
        }
    }
    return notes;
}

// Turns each triad into three notes that last the whole bar. Pitches count semitones, so an octave
// of shift adds 12.
std::vector<Note> HeldChords(const std::array<Triad, kBars>& chords, int octaveShift) {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int pitch : chords[static_cast<size_t>(bar)]) notes.push_back({bar * 4.0, 4.0, pitch + 12 * octaveShift, 1.0f});
    }
    return notes;
}

// With fifthOnThree the bar is split in two: the root for two beats, then the note seven semitones
// higher, more softly. A root of 48 is followed by 55. Otherwise the root lasts all four beats.
std::vector<Note> Bass(const std::array<int, kBars>& roots, bool fifthOnThree) {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = roots[static_cast<size_t>(bar)];
        if (fifthOnThree) {
            notes.push_back({bar * 4.0, 2.0, root, 1.0f});
            notes.push_back({bar * 4.0 + 2.0, 2.0, root + 7, 0.7f});
        } else {
            notes.push_back({bar * 4.0, 4.0, root, 1.0f});
        }
    }
    return notes;
}

// Each bar's start comes from its index, not from the notes before it, so a bar whose lengths do
// not add up to four beats does not shift the later ones. A pitch of -1 stands for a rest.
std::vector<Note> Melody(const std::vector<std::vector<std::pair<int, double>>>& bars) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<Note> phrase = Phrase(static_cast<double>(bar) * kBeatsPerBar, bars[bar]);
        notes.insert(notes.end(), phrase.begin(), phrase.end());
    }
    return notes;
}

// Shared by both songs; only the gain differs, with night a little quieter than day.
Instrument SoftBass(float gain) {
    Instrument bass;
    bass.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.25f, 0.4}};
    bass.envelope = {0.03, 1.5, 0.45f, 0.4};
    bass.gain = gain;
    bass.legato = 0.95f;
    return bass;
}

}  // namespace

Samples DayMusic() {
    Song song(80.0, kBars * kBeatsPerBar);
    // The chords are voiced close together, so few notes move between bars: from Am to F only 64
    // rises to 65. The lowest note is therefore not always the root, which is why the bass line
    // lists its roots separately.
    const std::array<Triad, kBars> chords = {{{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67},
                                              {60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67}}};  // C Am F G, twice

    Instrument keys;
    keys.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.35f, 0.5}, {3.0f, 0.1f, 0.25}};
    keys.envelope = {0.008, 1.0, 0.12f, 0.35};
    keys.gain = 0.2f;
    // Plays low, high, middle, high twice a bar, so the first bar begins 60, 67, 64, 67.
    song.Play(keys, BrokenChords(chords, {0, 2, 1, 2, 0, 2, 1, 2}, 0.5, 0.85f, 0.6f));

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.envelope = {0.6, 1.0, 0.7f, 1.2};
    pad.gain = 0.05f;
    pad.legato = 1.0f;
    song.Play(pad, HeldChords(chords, 0));

    // These roots must follow the chord table bar by bar: C, A, F, G, twice.
    song.Play(SoftBass(0.3f), Bass({48, 45, 41, 43, 48, 45, 41, 43}, true));

    Instrument bell;
    bell.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.2f, 0.5}, {3.0f, 0.06f, 0.3}};
    bell.envelope = {0.01, 1.6, 0.25f, 0.5};
    bell.gain = 0.3f;
    // One row per bar, each adding up to four beats; the fourth and eighth end in a one-beat rest
    // that lets the phrase breathe.
    song.Play(bell, Melody({
                        {{76, 1}, {74, 0.5}, {76, 0.5}, {79, 2}},
                        {{81, 1}, {79, 1}, {76, 2}},
                        {{77, 1}, {76, 0.5}, {74, 0.5}, {72, 1}, {74, 1}},
                        {{74, 3}, {-1, 1}},
                        {{76, 1}, {79, 1}, {84, 1.5}, {83, 0.5}},
                        {{81, 2}, {76, 2}},
                        {{77, 1}, {81, 1}, {79, 1}, {77, 1}},
                        {{76, 1}, {74, 1}, {71, 1}, {-1, 1}},
                    }));
    // Comes after the last Play call, because the finished samples are moved out of the song,
    // which is not used again.
    return FinishLoop(std::move(song.loop()), 0.3f);
}

Samples NightMusic() {
    Song song(66.0, kBars * kBeatsPerBar);
    const std::array<Triad, kBars> chords = {{{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62},
                                              {57, 60, 64}, {57, 60, 65}, {55, 59, 64}, {57, 60, 64}}};  // Am F C G Am F Em Am

    // A bar lasts about 3.6 s at this tempo, so the one-second attack still reaches its level well
    // inside each chord.
    Instrument pad;
    pad.envelope = {1.0, 1.5, 0.8f, 1.5};
    pad.gain = 0.07f;
    pad.legato = 1.0f;
    pad.detuneCents = 5.0f;
    song.Play(pad, HeldChords(chords, 0));

    Instrument harp;
    harp.partials = {{1.0f, 1.0f, 0.0}, {2.0f, 0.15f, 0.4}};
    harp.envelope = {0.015, 1.4, 0.1f, 0.5};
    harp.gain = 0.14f;
    // Up and back through the chord in whole beats, four notes a bar against the eight of the day
    // song.
    song.Play(harp, BrokenChords(chords, {0, 1, 2, 1}, 1.0, 0.8f, 0.6f));

    // One long root per bar. The seventh is 40 to match the Em chord, where the first half's
    // pattern would have given 48.
    song.Play(SoftBass(0.25f), Bass({45, 41, 48, 43, 45, 41, 40, 45}, false));

    Instrument musicBox;
    musicBox.partials = {{1.0f, 1.0f, 0.0}, {3.0f, 0.08f, 0.3}};
    musicBox.envelope = {0.02, 2.0, 0.2f, 0.8};
    musicBox.gain = 0.24f;
    song.Play(musicBox, Melody({
                            {{76, 2}, {72, 1}, {74, 1}},
                            {{72, 2}, {69, 2}},
                            {{67, 1}, {72, 1}, {76, 2}},
                            {{74, 3}, {-1, 1}},
                            {{76, 1}, {81, 1}, {79, 1}, {76, 1}},
                            {{77, 2}, {76, 1}, {72, 1}},
                            {{71, 2}, {67, 1}, {71, 1}},
                            {{69, 3}, {-1, 1}},
                        }));
    return FinishLoop(std::move(song.loop()), 0.25f);
}

}  // namespace content::sound
