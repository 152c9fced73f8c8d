#pragma once
// Work handed to the main thread from other threads (HTTP answers, platform reports). Post is safe from
// any thread; the World drains the queue once per frame, in post order. Work posted while a drain runs
// waits for the next frame. The queue is shared, so a worker may keep posting after the World is gone:
// that work is simply never run.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void Drain();  // main thread only

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
