#pragma once
// CheatInput: reads the numbers typed into the developer panels. Typed text is input like any other:
// empty fields, non-numbers, negatives, zero and values too large to mean anything are refused with a
// message for the panel to show, and nothing is applied.
//
//   ParseCoins("2500")  -> 2500        ParseCoins("-5") -> refused     ParseCoins("1e30") -> refused
//   ParseLevels("3")    -> 3 (levels to add)                           ParseLevels("0")   -> refused
//   ParseMinutes("0.5") -> 0.5 (0 allowed: away earnings count at once)

#include <optional>
#include <string>
#include <string_view>

struct CheatValue {
    std::optional<double> value;
    std::string refusal;  // set when value is empty
};

namespace CheatInput {

inline constexpr double kMaxCoins = 1e15;
inline constexpr int kMaxLevels = 9999;
inline constexpr double kMaxMinutes = 525600;  // a year

CheatValue ParseCoins(std::string_view text);
CheatValue ParseLevels(std::string_view text);
CheatValue ParseMinutes(std::string_view text);

}  // namespace CheatInput
