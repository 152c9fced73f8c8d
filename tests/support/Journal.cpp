/*
 * Filters a hook journal by the text after an entry's first dot, keeping order and repeats; labels
 * therefore must not contain dots.
 */
#include "tests/support/Journal.h"

#include <algorithm>

namespace testing_support {

Journal Only(const Journal& journal, const std::vector<std::string>& hooks) {
    Journal kept;
    for (const std::string& entry : journal) {
        const std::string hook = entry.substr(entry.find('.') + 1);
        if (std::find(hooks.begin(), hooks.end(), hook) != hooks.end()) kept.push_back(entry);
    }
    return kept;
}

}  // namespace testing_support
