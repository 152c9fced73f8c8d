#pragma once
// PowerUpType: the kinds of the three timed power-ups, as the use buttons, the effect indicators and
// the particles name them. Scarecrow has no kind: it has no use button, no indicator and no particle.

enum class PowerUpType : int {
    MiracleRain = 0,
    AntiBug = 1,
    BeLikeBee = 2,
};
