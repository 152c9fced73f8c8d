/*
 * Keeps failure logging out of the Callback templates, whose header then needs no Log.h.
 */
#include "framework/Callback.h"

#include <string>

#include "engine/log/Log.h"

namespace callback_detail {

void LogHandlerFailure(const char* what) {
    engine::Log::Error(std::string("A handler failed (") + what + "); the handlers after it did not run");
}

}  // namespace callback_detail
