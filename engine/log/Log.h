#pragma once
// The engine log: three levels, one switch that silences everything (errors included),
// output to stderr and, once a file is set, to a file in the data folder.
//
// Rules:
// - Lines are written in call order; each line is the text as given, with no formatting applied.
// - SetEnabled(false) drops every line of every level until SetEnabled(true).
// - A LogCapture records every line written while it lives (tests read them back), whatever
//   the switch says about stderr and the file: lines dropped by the switch are not captured.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Also writes every line to this file (appending); an empty path stops the file output.
    static void SetFile(const std::string& path);
    // Lines below this level are not written to stderr (the file and captures still get them).
    static void SetStderrLevel(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Records the lines written while it lives. Captures nest; each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
