#pragma once
// Whole-buffer steps that finish a clip: filtering, levels, clean ends, loop points, tremolo.

#include "content/sound/Synth.h"

namespace content::sound {

// A one-pole low-pass over the whole buffer; Wrap runs it round the loop so the end meets the start.
void Smooth(Samples& samples, float cutoffHz, Placement placement = Placement::Grow);
// Scales the buffer so its largest sample is `peak`.
void Normalize(Samples& samples, float peak);
// Short fades at both ends so a one-shot starts and ends at silence.
void FadeEnds(Samples& samples, double seconds = 0.004);
// Turns a loop so that it starts (and so ends) at a quiet zero crossing near its top.
void StartAtZeroCrossing(Samples& samples);
// Swells the level between 1 - depth and 1, `hz` times a second rounded to whole cycles per loop.
void Tremolo(Samples& loop, float hz, float depth);

// The last step of every one-shot recipe: faded ends, then the clip's own peak level.
Samples FinishOneShot(Samples samples, float peak);
// The last step of every loop recipe: its peak level, then a start at a quiet zero crossing.
Samples FinishLoop(Samples loop, float peak);

}  // namespace content::sound
