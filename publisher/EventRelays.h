#pragma once
// EventRelays: re-raises one object's events as another's, with a new sender and the arguments
// unchanged, for as long as the relays live (every relay is taken off its source when they go).
// The facades use it to pass their client's reports on as their own.

#include <functional>
#include <vector>

#include "publisher/AdEvent.h"

namespace MyApp {

class EventRelays {
public:
    EventRelays() = default;
    EventRelays(const EventRelays&) = delete;
    EventRelays& operator=(const EventRelays&) = delete;
    ~EventRelays() {
        for (auto& undo : undo_) undo();
    }

    // `to` is raised (when it has handlers) each time `from` is, with `sender` as the sender.
    template <class Args>
    void Relay(AdEvent<Args>& from, AdEvent<Args>& to, EventSender sender) {
        const auto id = from.Add([&to, sender](EventSender, const Args& args) {
            if (to.HasHandlers()) to.Raise(sender, args);
        });
        undo_.push_back([&from, id] { from.Remove(id); });
    }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace MyApp
