#pragma once
// Ready-made voices the recipes share: a glassy chime, a soft pop, an airy whoosh, a tick.

#include <cstdint>

#include "content/sound/Synth.h"

namespace content::sound {

// A struck chime: a sine with a few quickly fading overtones, ringing for about `ring` seconds.
Tone Chime(double start, float hz, double ring, float gain);
// A short sine whose pitch drops from `fromHz` to `toHz`: bubbles, pops, knocks and thumps.
Tone Pop(double start, float fromHz, float toHz, double length, float gain);
// Band-passed noise that swells and fades while its centre sweeps from `fromHz` to `toHz`.
NoiseBurst Whoosh(double start, double length, float fromHz, float toHz, float gain, uint32_t seed);
// A very short band of noise: the click of a latch or a wheel peg.
NoiseBurst Tick(double start, float centreHz, float gain, uint32_t seed);

}  // namespace content::sound
