/*
 * Builds event names from patterns; callers shape the values first, with Padded4 for numbers and
 * NamePart for tree names.
 */
#include "ads/FirebaseEventName.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberText.h"

// One pass over the pattern, so a value that itself holds "{1}" is not filled again.
std::string FirebaseEventName::Fill(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string name;
    name.reserve(pattern.size() + first.size() + second.size());
    // A slot advances i by three, other text by one: "NORMAL_PLANT_S{0}_{1}" with "2" and "Oak"
    // gives "NORMAL_PLANT_S2_Oak". An unknown slot such as "{2}" is copied as it stands.
    for (size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{0}")) {
            name += first;
            i += 3;
        } else if (rest.starts_with("{1}")) {
            name += second;
            i += 3;
        } else {
            name += pattern[i++];
        }
    }
    return name;
}

std::string FirebaseEventName::Padded4(int value) {
    return engine::NumberText::FormatPadded(value, 4, engine::Culture::Invariant());
}

std::string FirebaseEventName::NamePart(std::string_view name) {
    std::string part(name);
    for (char& c : part) {
        if (c == '-' || c == '.' || c == ' ') c = '_';
    }
    return part;
}
