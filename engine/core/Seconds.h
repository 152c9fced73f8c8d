#pragma once
// Durations are written as floats (0.1f, 0.2f) but time is summed in doubles from 1/60 s steps. The
// float nearest 0.1 is 0.100000001…, which would make a 0.1 s wait take one frame more than six
// frames of 1/60 s. This reads the float as the shortest decimal that names it: the value the
// caller wrote.

namespace engine {

double DecimalSeconds(float seconds);

}  // namespace engine
