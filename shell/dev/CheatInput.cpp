/*
 * Checks a typed number in a fixed order, trimming, reading, wholeness, then range, and returns
 * either the value or the first refusal that applies. The public functions differ just in their
 * limits and wording.
 */
#include "shell/dev/CheatInput.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

CheatValue Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// The whole text as one number, or nothing.
std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the finite check; "12abc" fails because reading
    // stops early, and "1e999" because it is out of range.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

CheatValue Parse(std::string_view text, double least, double most, bool whole, const char* what) {
    text = Trimmed(text);
    if (text.empty()) return Refuse(std::string("Type ") + what + " first");
    const std::optional<double> value = Number(text);
    if (!value) return Refuse(std::string("Not a number: ") + what);
    // Tested on the value, not the spelling, so "1e3" passes as 1000. It comes before the range,
    // so "0.5" coins is refused as not whole rather than too small.
    if (whole && std::floor(*value) != *value) return Refuse(std::string("Whole numbers only: ") + what);
    if (*value < least) return Refuse(std::string("Too small: ") + what);
    if (*value > most) return Refuse(std::string("Too large: ") + what);
    return {value, {}};
}

}  // namespace

namespace CheatInput {

CheatValue ParseCoins(std::string_view text) { return Parse(text, 1, kMaxCoins, true, "coins"); }
CheatValue ParseLevels(std::string_view text) { return Parse(text, 1, kMaxLevels, true, "levels to add"); }
CheatValue ParseMinutes(std::string_view text) { return Parse(text, 0, kMaxMinutes, false, "minutes away"); }

}  // namespace CheatInput
