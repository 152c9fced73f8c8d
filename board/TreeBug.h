#pragma once
// TreeBug: the payload of "On_Invoke_Bug", raised by a species after an upgrade's bug roll. The planted
// copies of that species and generation take or refuse the bug.

#include <string>
#include <utility>

struct TreeBug {
    std::string key;  // the species key
    int seed = 0;     // the species' generation at the roll
    bool bug = false; // a bug is to be set

    TreeBug() = default;
    TreeBug(std::string speciesKey, int generation, bool isBug)
        : key(std::move(speciesKey)), seed(generation), bug(isBug) {}
};
