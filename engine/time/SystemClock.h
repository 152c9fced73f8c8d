#pragma once
// The real clock of the device: the system's UTC time and the system zone's offset as it
// stands at the moment of the call (so a daylight-saving change or a zone change shows up on
// the next read). The game's main creates one and hands it to whatever needs time.

#include "engine/time/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    int64_t UtcNowTicks() const override;
    // Both fall back to 0 (with an error log line) if the system cannot tell the local time.
    int64_t LocalOffsetTicks() const override;
    int64_t LocalOffsetTicksAt(int64_t utcTicks) const override;
};

}  // namespace engine
