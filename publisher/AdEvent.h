#pragma once
// AdEvent<Args>: a multicast event of the publisher kit, raised with (sender, arguments). The SDK's
// reports and the kit's own events use it.
//
// Rules:
// - Add appends a handler and returns its id; Remove takes that handler off. Both replace the whole
//   handler list with a new one by compare-and-swap, so a raise on another thread sees either the
//   old list or the new one, never a half-changed list.
// - Raise runs the list that stood when it began, in the order the handlers were added; a handler
//   added or removed meanwhile counts from the next raise. Raising an event without handlers does
//   nothing; HasHandlers tells whether there are any.
// - An exception escaping a handler is logged and ends that raise.
// - The sender is the object that raises (a client, a facade, a controller), as an opaque pointer.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.h"

namespace MyApp {

// The arguments of events that carry none.
struct EventArgs {};

using EventSender = const void*;

template <class Args = EventArgs>
class AdEvent {
public:
    using Handler = std::function<void(EventSender, const Args&)>;
    using HandlerId = uint64_t;

    AdEvent() : handlers_(std::make_shared<const List>()) {}
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_.fetch_add(1);
        Replace([&](List& list) { list.push_back({id, std::make_shared<const Handler>(std::move(handler))}); });
        return id;
    }

    void Remove(HandlerId id) {
        Replace([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
    }

    bool HasHandlers() const { return !handlers_.load()->empty(); }

    void Raise(EventSender sender, const Args& args = {}) const {
        const std::shared_ptr<const List> list = handlers_.load();
        for (const Entry& entry : *list) {
            try {
                (*entry.handler)(sender, args);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("An ad event handler failed: ") + error.what());
                return;
            }
        }
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    template <class Change>
    void Replace(Change change) {
        std::shared_ptr<const List> current = handlers_.load();
        while (true) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (handlers_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<HandlerId> nextId_{1};
};

}  // namespace MyApp
