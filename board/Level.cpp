/*
 * Derives the cap from the index on each call, so SetIndex shifts capacity and percentage at once;
 * 250 at level 1 gives 0.5.
 */
#include "board/Level.h"

#include <algorithm>
#include <cmath>

double Level::MaxOxigen() const { return 500.0 * std::pow(static_cast<double>(index_), 1.75); }

float Level::PercentOxigen() const { return static_cast<float>(currentOxigen_ / MaxOxigen()); }

void Level::AdditiveOxigen(double oxigen) { currentOxigen_ = std::min(currentOxigen_ + oxigen, MaxOxigen()); }
