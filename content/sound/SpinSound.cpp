// The lucky wheel: the ratchet of a wheel that is flicked and slows to a stop. The game times the spin
// by this clip's length, so the clip is exactly kSpinSeconds long.

#include <cmath>

#include "content/sound/Recipes.h"
#include "content/sound/Scatter.h"
#include "content/sound/Shaping.h"
#include "content/sound/Timbres.h"

namespace content::sound {
namespace {

constexpr double kPegsPerSecondAtStart = 22.0;

// The wheel slows evenly to rest at kSpinSeconds, so the angle it has turned (in pegs) after t
// seconds is w0 (t - t^2 / 2T); the k-th peg clicks when that reaches k.
double PegTime(int peg) {
    const double travel = kPegsPerSecondAtStart * kSpinSeconds / 2.0;
    return kSpinSeconds * (1.0 - std::sqrt(1.0 - peg / travel));
}

void AddClick(Samples& out, double at, Scatter& scatter, uint32_t seed) {
    const float tune = scatter.Between(0.97f, 1.03f);  // no two pegs quite alike
    Add(out, Tick(at, 3500.0f * tune, 0.5f, seed));
    Add(out, Pop(at, 1900.0f * tune, 1700.0f * tune, 0.02, 0.35f));
    Add(out, Pop(at, 700.0f, 500.0f, 0.015, 0.2f));  // the wooden body of the wheel
}

}  // namespace

Samples SpinSound() {
    Samples out;
    Scatter scatter(51);
    const int pegs = static_cast<int>(kPegsPerSecondAtStart * kSpinSeconds / 2.0);
    for (int peg = 0; peg < pegs; ++peg) AddClick(out, PegTime(peg) + 0.01, scatter, static_cast<uint32_t>(100 + peg));
    out.resize(FramesFor(kSpinSeconds), 0.0f);
    return FinishOneShot(std::move(out), 0.5f);
}

}  // namespace content::sound
