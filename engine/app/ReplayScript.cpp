#include "engine/app/ReplayScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/text/NumberText.h"

namespace engine {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::optional<double> Number(const std::string& word) {
    const auto value = NumberText::ParseDoubleTolerant(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Fills `step` from the words of one line; returns an error message, empty when the line is good.
std::string ParseWords(const std::vector<std::string>& words, ReplayStep& step) {
    const std::string& verb = words[0];
    const size_t arguments = words.size() - 1;
    auto expect = [&](size_t count, const char* usage) -> std::string {
        return arguments == count ? "" : std::string("expected \"") + usage + "\"";
    };
    if (verb == "tap") {
        step.action = ReplayAction::Tap;
        if (auto problem = expect(1, "tap PATH"); !problem.empty()) return problem;
        step.text = words[1];
    } else if (verb == "tap-at") {
        step.action = ReplayAction::TapAt;
        if (auto problem = expect(2, "tap-at X Y"); !problem.empty()) return problem;
        const auto x = Number(words[1]);
        const auto y = Number(words[2]);
        if (!x || !y) return "tap-at needs two numbers";
        step.x = *x;
        step.y = *y;
    } else if (verb == "drag") {
        step.action = ReplayAction::Drag;
        if (auto problem = expect(4, "drag PATH DX DY SECONDS"); !problem.empty()) return problem;
        step.text = words[1];
        const auto dx = Number(words[2]);
        const auto dy = Number(words[3]);
        const auto seconds = Number(words[4]);
        if (!dx || !dy || !seconds || *seconds < 0) return "drag needs DX DY and a duration of 0 or more seconds";
        step.x = *dx;
        step.y = *dy;
        step.seconds = *seconds;
    } else if (verb == "wait") {
        step.action = ReplayAction::Wait;
        if (auto problem = expect(1, "wait SECONDS"); !problem.empty()) return problem;
        const auto seconds = Number(words[1]);
        if (!seconds || *seconds < 0) return "wait needs a number of seconds (0 or more)";
        step.seconds = *seconds;
    } else if (verb == "clock") {
        step.action = ReplayAction::Clock;
        if (auto problem = expect(1, "clock +SECONDS or clock -SECONDS"); !problem.empty()) return problem;
        const char sign = words[1].empty() ? '\0' : words[1][0];
        const auto seconds = Number(words[1].substr(1));
        if ((sign != '+' && sign != '-') || !seconds || *seconds < 0) return "clock needs +SECONDS or -SECONDS";
        step.seconds = sign == '-' ? -*seconds : *seconds;
    } else if (verb == "screenshot") {
        step.action = ReplayAction::Screenshot;
        if (auto problem = expect(1, "screenshot FILE"); !problem.empty()) return problem;
        step.text = words[1];
    } else if (verb == "back" || verb == "pause" || verb == "resume" || verb == "quit") {
        step.action = verb == "back" ? ReplayAction::Back
                      : verb == "pause" ? ReplayAction::Pause
                      : verb == "resume" ? ReplayAction::Resume
                                         : ReplayAction::Quit;
        if (arguments != 0) return "\"" + verb + "\" takes no arguments";
    } else {
        return "unknown step \"" + verb + "\"";
    }
    return "";
}

}  // namespace

std::optional<std::vector<ReplayStep>> ReplayScript::Parse(const std::string& source, ReplayParseError& error) {
    std::vector<ReplayStep> steps;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ReplayStep step;
        step.line = number;
        if (std::string problem = ParseWords(words, step); !problem.empty()) {
            error = {number, problem};
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ReplayStep>> ReplayScript::Load(const std::string& path, ReplayParseError& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = {0, "cannot read the script " + path};
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace engine
