/*
 * Converts through the shortest text that round-trips the float, so 0.1f yields the double 0.1.
 */
#include "engine/core/Seconds.h"

#include <array>
#include <charconv>

namespace engine {

double DecimalSeconds(float seconds) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), seconds);
    // Remains the result if parsing fails.
    double decimal = seconds;
    std::from_chars(text.data(), written.ptr, decimal);
    return decimal;
}

}  // namespace engine
