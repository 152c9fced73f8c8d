#pragma once
// Rich-text markup of Text: turns "<color=#FF0000>12</color> left" into the plain string and its
// styled spans.
//
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   (also a quoted value, or a colour name:
//                                                          red, green, blue, white, black, yellow,
//                                                          orange, grey, ...)
//   <b> ... </b>
//
// Tags nest; </color> ends the innermost colour. A tag that is not one of these, a malformed colour,
// a closing tag with nothing open and a '<' with no '>' are kept as text. An unclosed tag runs to
// the end. With markup off, everything is plain text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine {

struct RichTextRuns {
    std::string plain;
    std::vector<TextSpan> spans;  // cover `plain` in order; adjacent spans differ in style
    bool hasColor = false;        // some span has its own colour
};

class RichText {
public:
    // Fills `out` (its buffers are reused).
    static void Parse(std::string_view source, bool markup, RichTextRuns& out);
};

}  // namespace engine
