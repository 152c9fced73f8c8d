/*
 * Fetches a URL on a worker thread and hands the answer back through the World's main-thread
 * queue. Get checks the address and starts a detached thread, Fetch does the blocking curl
 * transfer there, and Deliver posts the handler call. Failures take the same road as answers, as a
 * response with its error text filled in.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/World.h"

namespace engine {
namespace {

struct BodySink {
    std::string body;
    size_t limit = 0;
    bool overflowed = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // A chunk that would pass the limit is dropped whole: with a limit of 100 and 90 bytes held,
    // 10 more fit but 20 stop the transfer.
    if (sink->body.size() + bytes > sink->limit) {
        sink->overflowed = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Fetch(const std::string& url, const HttpRequestOptions& options) {
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    BodySink sink;
    sink.limit = options.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // A redirect is not followed; it comes back as an ordinary response with its 3xx status.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Stops early when the server announces too large a size; WriteBody catches bodies whose
    // length is not known beforehand.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(handle);
    // Tested before the general failure, because an overflow in WriteBody reaches this point as a
    // plain write error.
    if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        return response;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // Here ok means that the transfer finished, whatever the status: a 404 answer has ok true and
    // status 404.
    response.ok = true;
    response.body = std::move(sink.body);
    return response;
}

void Deliver(const std::shared_ptr<MainThreadQueue>& queue, Ref<Component> requester, HttpClient::Handler handler,
             HttpResponse response) {
    queue->Post([requester, handler = std::move(handler), response = std::move(response)] {
        // The requester may be destroyed while the request runs, so it is checked at the moment of
        // delivery.
        if (requester) handler(response);
    });
}

}  // namespace

void HttpClient::Get(const std::string& url, Ref<Component> requester, Handler handler, HttpRequestOptions options) {
    if (!handler || !World::HasCurrent()) return;
    // Taken on the calling thread, so the worker needs just the shared queue and does not touch
    // the World.
    std::shared_ptr<MainThreadQueue> queue = World::Current().mainThreadQueue();
    if (!IsHttpUrl(url)) {
        HttpResponse refused;
        refused.error = url.empty() ? "no address to fetch" : "not an http or https address: " + url;
        Deliver(queue, requester, std::move(handler), std::move(refused));
        return;
    }
    InitCurlOnce();
    // The lambda takes handler by move before std::thread can throw, so the catch block needs its
    // own copy.
    Handler fallback = handler;
    try {
        std::thread([url, options, queue, requester, handler = std::move(handler)]() mutable {
            Deliver(queue, requester, std::move(handler), Fetch(url, options));
        }).detach();
    } catch (const std::system_error& error) {
        HttpResponse failed;
        failed.error = std::string("no worker thread for the request: ") + error.what();
        Deliver(queue, requester, std::move(fallback), std::move(failed));
    }
}

}  // namespace engine
