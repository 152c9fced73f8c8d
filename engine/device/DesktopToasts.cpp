/*
 * Keeps one current toast with its countdown, plus a bounded history.
 */
#include "engine/device/DesktopToasts.h"

namespace engine {

void DesktopToasts::Show(std::string text, float seconds) {
    if (history_.size() >= kMaxHistory) history_.pop_front();
    history_.push_back(text);
    current_ = std::move(text);
    secondsLeft_ = seconds;
}

void DesktopToasts::Tick(float realSeconds) {
    if (!current_) return;
    secondsLeft_ -= realSeconds;
    // A 2 second toast ticked by 0.5 goes on the fourth tick.
    if (secondsLeft_ <= 0.0f) current_.reset();
}

}  // namespace engine
