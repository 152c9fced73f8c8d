/*
 * Turns lists of notes into a loop of samples. Phrase lays pitches end to end on the beat grid,
 * and Play converts beats to seconds and then frames, has RenderNote synthesise each distinct
 * sound, and mixes it into the loop. Repeated Play calls add to the same buffer, so parts layer.
 */
#include "content/sound/Sequencer.h"

#include <cmath>
#include <map>
#include <utility>

namespace content::sound {

Song::Song(double beatsPerMinute, int beatsPerLoop)
    : bpm_(beatsPerMinute), beats_(beatsPerLoop), loop_(FramesFor(60.0 / beatsPerMinute * beatsPerLoop), 0.0f) {}

void Song::Play(const Instrument& instrument, const std::vector<Note>& notes) {
    // Loops repeat their notes a lot: each pitch held for the same time is rendered once.
    std::map<std::pair<int, size_t>, Samples> rendered;
    for (const Note& note : notes) {
        const double hold = note.beats * secondsPerBeat() * instrument.legato;
        // Velocity stays out of the key because it is applied while mixing, so loud and soft
        // repeats share one rendering.
        Samples& sound = rendered[{note.pitch, FramesFor(hold)}];
        if (sound.empty()) sound = RenderNote(instrument, note.pitch, hold);
        AddAt(loop_, sound, FramesFor(note.beat * secondsPerBeat()), note.velocity, Placement::Wrap);
    }
}

Samples Song::RenderNote(const Instrument& instrument, int pitch, double hold) {
    Tone tone;
    tone.wave = instrument.wave;
    tone.partials = instrument.partials;
    tone.frequency = MidiToHz(pitch);
    tone.hold = hold;
    tone.envelope = instrument.envelope;
    tone.gain = instrument.gain;
    tone.vibratoHz = instrument.vibratoHz;
    tone.vibratoDepth = instrument.vibratoDepth;
    Samples sound = Render(tone);
    if (instrument.detuneCents > 0.0f) {
        // 1200 cents double the frequency. The envelope is unchanged, so both voices have equal
        // length.
        tone.frequency *= static_cast<float>(std::pow(2.0, instrument.detuneCents / 1200.0));
        AddAt(sound, Render(tone), 0, 1.0f);
    }
    return sound;
}

std::vector<Note> Phrase(double startBeat, const std::vector<std::pair<int, double>>& pitchesAndBeats, float velocity) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (const auto& [pitch, beats] : pitchesAndBeats) {
        // A rest adds no note but still advances the beat: from 4, a one-beat note and a half-beat
        // rest put the next note at 5.5.
        if (pitch >= 0) notes.push_back({beat, beats, pitch, velocity});
        beat += beats;
    }
    return notes;
}

}  // namespace content::sound
