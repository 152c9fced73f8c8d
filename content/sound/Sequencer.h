#pragma once
// A tiny sequencer for the music loops: notes on a beat grid, played by an instrument into a loop
// buffer. Notes that ring past the end of the loop carry on at its start (Placement::Wrap), so the
// loop joins without a seam.

#include <vector>

#include "content/sound/Synth.h"

namespace content::sound {

struct Note {
    double beat = 0.0;   // where it starts, in beats from the top of the loop
    double beats = 1.0;  // how long the key is held
    int pitch = 60;      // MIDI note number (60 = middle C)
    float velocity = 1.0f;
};

struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials;
    Adsr envelope;
    float gain = 0.3f;
    float legato = 0.9f;        // fraction of the note's length the key is held
    float detuneCents = 0.0f;   // > 0: a second voice this far sharp, for a gentle chorus
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
};

class Song {
public:
    Song(double beatsPerMinute, int beatsPerLoop);

    double secondsPerBeat() const { return 60.0 / bpm_; }
    double loopSeconds() const { return secondsPerBeat() * beats_; }
    Samples& loop() { return loop_; }

    void Play(const Instrument& instrument, const std::vector<Note>& notes);

private:
    static Samples RenderNote(const Instrument& instrument, int pitch, double hold);

    double bpm_;
    int beats_;
    Samples loop_;
};

// Writing helpers: a run of notes laid end to end, as (pitch, beats) pairs; pitch < 0 is a rest.
std::vector<Note> Phrase(double startBeat, const std::vector<std::pair<int, double>>& pitchesAndBeats, float velocity = 1.0f);

}  // namespace content::sound
