#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kLinePattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

// Everything behind one mutex: lines come mostly from the game thread, sometimes from a worker,
// and the sinks are single-threaded ones because this mutex already orders them. Log::Write
// (a friend of LogCapture) uses the members directly.
struct LogState {
    LogState() : stderrSink(std::make_shared<spdlog::sinks::stderr_sink_st>()) {
        stderrSink->set_level(spdlog::level::info);
        RebuildLogger();
    }

    void SetEnabled(bool on) {
        std::lock_guard lock(mutex);
        enabled = on;
    }

    bool IsEnabled() {
        std::lock_guard lock(mutex);
        return enabled;
    }

    // Returns the reason when the file cannot be opened; the file output is then off.
    std::string SetFile(const std::string& path) {
        std::lock_guard lock(mutex);
        fileSink.reset();
        std::string failure;
        if (!path.empty()) {
            try {
                fileSink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
            } catch (const std::exception& e) {
                failure = e.what();
            }
        }
        RebuildLogger();
        return failure;
    }

    void SetStderrLevel(LogLevel level) {
        std::lock_guard lock(mutex);
        stderrSink->set_level(ToSpdlog(level));
    }

    void AddCapture(LogCapture* capture) {
        std::lock_guard lock(mutex);
        captures.push_back(capture);
    }

    void RemoveCapture(LogCapture* capture) {
        std::lock_guard lock(mutex);
        captures.erase(std::remove(captures.begin(), captures.end(), capture), captures.end());
    }

    void RebuildLogger() {
        std::vector<spdlog::sink_ptr> sinks{stderrSink};
        if (fileSink) sinks.push_back(fileSink);
        logger = std::make_shared<spdlog::logger>("grove", sinks.begin(), sinks.end());
        logger->set_pattern(kLinePattern, spdlog::pattern_time_type::utc);
        logger->set_level(spdlog::level::trace);
        // Every line reaches the file at once, so a crash right after it still leaves it there.
        logger->flush_on(spdlog::level::trace);
    }

    std::mutex mutex;
    bool enabled = true;
    std::shared_ptr<spdlog::sinks::stderr_sink_st> stderrSink;
    std::shared_ptr<spdlog::sinks::basic_file_sink_st> fileSink;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;  // not owned: each capture registers itself while it lives
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    try {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.enabled) return;
        for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
        // The string_view overload writes the text as it is (no "{}" formatting).
        state.logger->log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
    } catch (...) {
        // Logging must never take the game down; a line lost to an out-of-memory is acceptable.
    }
}

void Log::SetEnabled(bool enabled) { State().SetEnabled(enabled); }
bool Log::IsEnabled() { return State().IsEnabled(); }

void Log::SetFile(const std::string& path) {
    std::string failure;
    try {
        failure = State().SetFile(path);
    } catch (...) {
        failure = "out of memory";
    }
    if (!failure.empty()) Error("Log: cannot write the log file " + path + ": " + failure);
}

void Log::SetStderrLevel(LogLevel level) { State().SetStderrLevel(level); }

LogCapture::LogCapture() { State().AddCapture(this); }
LogCapture::~LogCapture() { State().RemoveCapture(this); }

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
