/*
 * Parse walks the source once, and text collects as a literal run until a recognised tag ends it.
 * The run is then flushed through Builder in the style in force before the tag, and only
 * afterwards does the tag change the colour stack or bold depth. Thus "a<b>c</b>" gives plain "ac"
 * with spans [0,1) normal and [1,2) bold. Unrecognised tags never end a run, so they come out as
 * text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Names match exactly, in lower case. Keep the count equal to the entries: a larger one adds empty
// names, which an empty colour value would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedColors = {{
    {"aqua", "#00FFFF"},   {"black", "#000000"},     {"blue", "#0000FF"},   {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},   {"darkblue", "#0000A0"},  {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"grey", "#808080"},   {"gray", "#808080"},      {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},   {"olive", "#808000"},
    {"orange", "#FFA500"}, {"purple", "#800080"},    {"red", "#FF0000"},    {"silver", "#C0C0C0"},
    {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
}};

std::optional<Color> ParseColorValue(std::string_view value) {
    // The size test keeps a lone quote from serving as both the opening and closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') return Color::FromHex(value);
    for (const auto& [name, hex] : kNamedColors) {
        if (name == value) return Color::FromHex(hex);
    }
    return std::nullopt;
}

class Builder {
public:
    explicit Builder(RichTextRuns& out) : out_(out) {}

    // Offsets count bytes of plain, not characters. Text that continues the last span in the same
    // style extends it, so "a<b></b>b" yields the single span [0,2).
    void Append(std::string_view text, const std::optional<Color>& color, bool bold) {
        if (text.empty()) return;
        const auto begin = static_cast<uint32_t>(out_.plain.size());
        out_.plain.append(text);
        const auto end = static_cast<uint32_t>(out_.plain.size());
        if (!out_.spans.empty() && out_.spans.back().end == begin && out_.spans.back().color == color &&
            out_.spans.back().bold == bold) {
            out_.spans.back().end = end;
        } else {
            out_.spans.push_back({begin, end, color, bold});
        }
        // Set only for text really added, so a colour tag around nothing leaves it false.
        if (color) out_.hasColor = true;
    }

private:
    RichTextRuns& out_;
};

}  // namespace

void RichText::Parse(std::string_view source, bool markup, RichTextRuns& out) {
    out.plain.clear();
    out.spans.clear();
    out.hasColor = false;
    Builder builder(out);
    if (!markup) {
        builder.Append(source, std::nullopt, false);
        return;
    }
    std::vector<Color> colors;
    int boldDepth = 0;
    auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    size_t literalStart = 0;
    size_t i = 0;
    auto flushLiteral = [&](size_t until) {
        builder.Append(source.substr(literalStart, until - literalStart), current(), boldDepth > 0);
    };
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = source.find('>', i + 1);
        // literalStart still marks the run's beginning, so the final flush picks up this unmatched
        // '<' and all after it.
        if (close == std::string_view::npos) break;  // the rest is text
        const std::string_view tag = source.substr(i + 1, close - i - 1);
        bool consumed = false;
        // The text before a tag takes the style in force before it.
        auto consume = [&](auto&& change) {
            flushLiteral(i);
            change();
            consumed = true;
        };
        if (tag == "b") {
            consume([&] { ++boldDepth; });
        } else if (tag == "/b") {
            if (boldDepth > 0) consume([&] { --boldDepth; });
        } else if (tag == "/color") {
            if (!colors.empty()) consume([&] { colors.pop_back(); });
        } else if (tag.starts_with("color=")) {
            if (const std::optional<Color> color = ParseColorValue(tag.substr(6))) consume([&] { colors.push_back(*color); });
        }
        if (consumed) {
            i = close + 1;
            literalStart = i;
        } else {
            // Advancing by one instead of past the '>' lets a real tag inside be found: "<<b>"
            // keeps the first '<' as text and then opens bold.
            ++i;  // a '<' that starts no tag is text
        }
    }
    flushLiteral(source.size());
}

}  // namespace engine
