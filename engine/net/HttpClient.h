#pragma once
// HttpClient: one HTTP(S) GET at a time per call, run on a worker thread, its result handed back to
// the main thread through the World's main-thread queue.
//
// Rules:
// - Get returns at once. The handler runs later on the main thread, in the queue pass of a frame,
//   never inside Get itself (also for a request refused before it starts).
// - The handler runs only while the requester component is alive; a requester destroyed before the
//   result arrives, or a World that is gone, drops the result silently.
// - Only http:// and https:// addresses are fetched; anything else (an empty address included)
//   fails at once with an error text and no network access. Redirects are not followed.
// - TLS certificates and host names are verified. The connection and the whole request have time
//   limits; a body larger than maxBodyBytes is cut off and reported as a failure.
// - A result is `ok` when an HTTP answer arrived within the limits, whatever its status; callers
//   decide what a status means. Otherwise `error` says why.
// - Safe to call from the main thread only (it reads the current World); nothing throws.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

struct HttpResponse {
    bool ok = false;    // an answer arrived within the limits
    long status = 0;    // its HTTP status, 0 without an answer
    std::string body;   // the answer's body (empty on failure)
    std::string error;  // why there is no usable answer
};

struct HttpRequestOptions {
    long connectTimeoutMs = 5'000;
    long totalTimeoutMs = 10'000;
    size_t maxBodyBytes = 64 * 1024;
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static void Get(const std::string& url, Ref<Component> requester, Handler handler,
                    HttpRequestOptions options = {});
};

}  // namespace engine
