#pragma once
// Read access to the current World's random source, for game code:
//   Random::Range(0, 100)       an int in [0, 100): the upper end is never drawn; Range(5, 5) is 5
//   Random::Range(-1.0f, 1.0f)  a float with both ends possible
//   Random::Value01()           a float in [0, 1], both ends possible
// Tests seed the World (WorldOptions::seed) to make draws repeatable.

namespace engine {

class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value01();
};

}  // namespace engine
