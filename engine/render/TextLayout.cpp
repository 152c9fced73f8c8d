/*
 * Breaks plain text into lines and styled runs, measuring with Fonts. Each paragraph is split into
 * alternating words and spaces; words are placed at a cursor, while spaces are held back until the
 * next word shows whether the line continues. Runs are byte ranges into the input text, and each
 * line refers to its runs by first index and count.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Steps over UTF-8 continuation bytes, so a two-byte character moves `at` by 2 and is never split.
size_t NextCodePoint(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

class LineBreaker {
public:
    LineBreaker(const TextLayoutInput& input, TextLayoutResult& out) : in_(input), out_(out) {}

    void Run() {
        size_t paragraphStart = 0;
        // Each newline starts another line even when nothing follows: "a\n" gives two lines, the
        // second without runs.
        while (true) {
            const size_t newline = in_.plain.find('\n', paragraphStart);
            const size_t paragraphEnd = newline == std::string_view::npos ? in_.plain.size() : newline;
            StartLine();
            LayParagraph(paragraphStart, paragraphEnd);
            EndLine();
            if (newline == std::string_view::npos) break;
            paragraphStart = newline + 1;
        }
    }

private:
    // Calls visit(begin, end, span) for each piece of [begin, end) that lies in one span.
    template <class Visit>
    void ForEachPiece(size_t begin, size_t end, Visit visit) const {
        // Text outside every span is neither measured nor placed, so the spans should cover all of
        // the plain text.
        for (const TextSpan& span : in_.spans) {
            const size_t from = std::max<size_t>(begin, span.begin);
            const size_t to = std::min<size_t>(end, span.end);
            if (from < to) visit(from, to, span);
        }
    }

    float MeasurePiece(size_t begin, size_t end, const TextSpan& span) const {
        return Fonts::Measure(in_.plain.substr(begin, end - begin), in_.fontSize, in_.bold || span.bold);
    }

    float MeasureRange(size_t begin, size_t end) const {
        float width = 0.0f;
        ForEachPiece(begin, end, [&](size_t from, size_t to, const TextSpan& span) { width += MeasurePiece(from, to, span); });
        return width;
    }

    void StartLine() {
        // The line records where its runs begin; EndLine derives the count from how many were
        // added since.
        out_.lines.push_back({static_cast<uint32_t>(out_.runs.size()), 0, 0.0f});
        cursor_ = 0.0f;
        lineHasContent_ = false;
        pendingBegin_ = pendingEnd_ = 0;
        pendingWidth_ = 0.0f;
    }

    void EndLine() {
        LayoutLine& line = out_.lines.back();
        line.runCount = static_cast<uint32_t>(out_.runs.size()) - line.firstRun;
        // Spaces still pending are not part of the cursor, so trailing spaces do not widen the
        // line.
        line.width = cursor_;
        out_.width = std::max(out_.width, cursor_);
    }

    void Place(size_t begin, size_t end) {
        ForEachPiece(begin, end, [&](size_t from, size_t to, const TextSpan& span) {
            const float width = MeasurePiece(from, to, span);
            const bool bold = in_.bold || span.bold;
            const LayoutLine& line = out_.lines.back();
            // Looks only at runs of the current line, so text is never joined across a break.
            // Touching pieces of the same colour and weight extend the last run, which keeps a
            // word broken character by character from becoming one run per character.
            if (out_.runs.size() > line.firstRun) {
                LayoutRun& last = out_.runs.back();
                if (last.end == from && last.color == span.color && last.bold == bold) {
                    last.end = static_cast<uint32_t>(to);
                    last.width += width;
                    cursor_ += width;
                    return;
                }
            }
            out_.runs.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to), cursor_, width, span.color, bold});
            cursor_ += width;
        });
        lineHasContent_ = true;
    }

    void Break() {
        EndLine();
        StartLine();
    }

    void LayParagraph(size_t begin, size_t end) {
        size_t at = begin;
        while (at < end) {
            size_t tokenEnd = at;
            const bool space = IsSpace(in_.plain[at]);
            while (tokenEnd < end && IsSpace(in_.plain[tokenEnd]) == space) ++tokenEnd;
            if (space) {
                // Spaces wait for the next word: at a wrap point they are dropped.
                if (pendingEnd_ == pendingBegin_) pendingBegin_ = at;
                pendingEnd_ = tokenEnd;
                pendingWidth_ += MeasureRange(at, tokenEnd);
            } else {
                LayWord(at, tokenEnd);
            }
            at = tokenEnd;
        }
    }

    void LayWord(size_t begin, size_t end) {
        const float width = MeasureRange(begin, end);
        // The small allowance absorbs float rounding, so text as wide as the limit does not wrap.
        // With a limit of 100, a cursor at 60, a 5-wide space and a 40-wide word, 105 is too much:
        // the word moves down and the space is dropped by StartLine.
        const bool fits = !in_.wrap || cursor_ + pendingWidth_ + width <= in_.wrapWidth + 0.001f;
        if (!fits && lineHasContent_) {
            Break();
        } else {
            // Also reached when the word does not fit but the line is empty, so leading spaces are
            // kept.
            if (pendingEnd_ > pendingBegin_) Place(pendingBegin_, pendingEnd_);
            pendingBegin_ = pendingEnd_ = 0;
            pendingWidth_ = 0.0f;
        }
        if (in_.wrap && cursor_ + width > in_.wrapWidth + 0.001f) {
            LayLongWord(begin, end);
            return;
        }
        Place(begin, end);
    }

    // A word wider than the line: as many characters a line as fit, at least one.
    void LayLongWord(size_t begin, size_t end) {
        out_.brokeWord = true;
        size_t at = begin;
        while (at < end) {
            const size_t next = NextCodePoint(in_.plain, at);
            const float width = MeasureRange(at, next);
            // An empty line takes a character even if it is too wide, so each step advances. With
            // a limit of 50 and 20-wide characters, two go on each line, as a third would reach
            // 60.
            if (lineHasContent_ && cursor_ + width > in_.wrapWidth + 0.001f) Break();
            Place(at, next);
            at = next;
        }
    }

    const TextLayoutInput& in_;
    TextLayoutResult& out_;
    float cursor_ = 0.0f;
    bool lineHasContent_ = false;
    size_t pendingBegin_ = 0;
    size_t pendingEnd_ = 0;
    float pendingWidth_ = 0.0f;
};

}  // namespace

void LayOutText(const TextLayoutInput& input, TextLayoutResult& out) {
    // Clearing keeps the vectors' capacity, so a result object used again can avoid allocating.
    out.runs.clear();
    out.lines.clear();
    out.width = 0.0f;
    out.brokeWord = false;
    out.lineHeight = static_cast<float>(Fonts::Metrics(input.fontSize, input.bold).lineSkip) * input.lineSpacing;
    // Empty text has a line height but no lines, unlike a lone newline, which gives two.
    if (input.plain.empty()) return;
    LineBreaker(input, out).Run();
}

}  // namespace engine
