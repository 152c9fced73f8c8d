// Menu sounds: short, soft and airy, so they can be heard often.

#include "content/sound/Recipes.h"
#include "content/sound/Shaping.h"
#include "content/sound/Timbres.h"

namespace content::sound {

Samples ButtonSound() {
    Samples out;
    Add(out, Pop(0.0, 1100.0f, 620.0f, 0.045, 1.0f));
    Tone edge = Pop(0.0, 2200.0f, 1500.0f, 0.012, 0.15f);  // a little brightness on the front
    edge.wave = Wave::Triangle;
    Add(out, edge);
    Add(out, Tick(0.0, 3000.0f, 0.25f, 11));
    return FinishOneShot(std::move(out), 0.5f);
}

// Noise and tone both sweep upwards here, and both downwards in PopupHideSound, so opening and
// closing sound like opposites.
Samples PopupShowSound() {
    Samples out;
    Add(out, Whoosh(0.0, 0.3, 500.0f, 2400.0f, 1.0f, 21));
    Tone rise = Pop(0.0, 330.0f, 660.0f, 0.18, 0.2f);
    // Replaces the pop's envelope with a slow attack, so the tone swells with the whoosh instead
    // of striking at its front.
    rise.envelope = {0.12, 0.2, 0.6f, 0.12};
    Add(out, rise);
    return FinishOneShot(std::move(out), 0.45f);
}

Samples PopupHideSound() {
    Samples out;
    Add(out, Whoosh(0.0, 0.25, 2000.0f, 450.0f, 1.0f, 22));
    Tone fall = Pop(0.0, 600.0f, 300.0f, 0.14, 0.18f);
    fall.envelope = {0.05, 0.2, 0.5f, 0.1};
    Add(out, fall);
    return FinishOneShot(std::move(out), 0.4f);
}

Samples TabSound() {
    Samples out;
    NoiseBurst swish = Whoosh(0.0, 0.16, 700.0f, 1400.0f, 1.0f, 23);
    // Overrides the whoosh's own shape with a level one: no decay and full sustain. The hold of
    // 0.06 and the release of 0.1 add up to the 0.16 s asked for above.
    swish.envelope = {0.05, 0.0, 1.0f, 0.1};
    swish.hold = 0.06;
    Add(out, swish);
    return FinishOneShot(std::move(out), 0.4f);
}

}  // namespace content::sound
