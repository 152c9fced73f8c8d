#pragma once
// DesktopToasts: the platform's short toasts on the desktop. A toast shows for kShortSeconds of real
// time; a newer toast replaces the one on screen. Every toast shown is also kept in History (the
// last kMaxHistory), so tests and headless runs can read what the player was told.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace engine {

class DesktopToasts {
public:
    static constexpr float kShortSeconds = 2.0f;
    static constexpr size_t kMaxHistory = 64;

    void Show(std::string text, float seconds = kShortSeconds);
    void Tick(float realSeconds);

    // The toast on screen now, if any.
    const std::optional<std::string>& Current() const { return current_; }
    const std::deque<std::string>& History() const { return history_; }

private:
    std::optional<std::string> current_;
    float secondsLeft_ = 0.0f;
    std::deque<std::string> history_;
};

}  // namespace engine
