#pragma once
// The values prefs_writer stores for generation g, shared with the kill test that checks them.

#include <string>

namespace prefs_writer {

inline std::string TextFor(int generation, int index) {
    std::string text;
    while (text.size() < 300) text += "k" + std::to_string(index) + "@" + std::to_string(generation) + ";";
    return text;
}
inline float FloatFor(int generation, int index) { return static_cast<float>(generation) * 0.5f + static_cast<float>(index); }
inline int IntFor(int generation, int index) { return generation * 3 + index; }

}  // namespace prefs_writer
