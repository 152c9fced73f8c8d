#pragma once
// UiEvent<Args...>: the listener list of a widget event (Button::onClick, Toggle::onValueChanged, ...).
//
//   button.onClick.AddSceneListener([] { ... });                  // wired by a scene builder
//   auto id = button.onClick.AddListener([this] { ... });         // added by game code at run time
//   button.onClick.RemoveListener(id);
//
// Rules:
// - Listener order: scene-bound listeners in binding order, then run-time listeners in the order they
//   were added.
// - A listener added or removed during a click counts from the next click: Invoke calls the listeners
//   that were there when it began, every one of them, whatever they add or remove meanwhile.
// - A listener added with an owner is skipped (and dropped) once the owner is destroyed.
// - RemoveAllListeners removes the run-time listeners only; scene-bound ones stay, as they were wired
//   by the scene.
// - An exception escaping a listener is logged; the remaining listeners still run.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddSceneListener(Listener listener) { return Add(sceneBound_, std::move(listener), nullptr); }
    ListenerId AddListener(Listener listener) { return Add(runtime_, std::move(listener), nullptr); }
    ListenerId AddListener(Object& owner, Listener listener) { return Add(runtime_, std::move(listener), &owner); }
    // Removes a listener of either kind; an unknown id does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(sceneBound_, [id](const auto& entry) { return entry->id == id; });
        std::erase_if(runtime_, [id](const auto& entry) { return entry->id == id; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    size_t listenerCount() const { return sceneBound_.size() + runtime_.size(); }

    void Invoke(Args... args) {
        std::erase_if(sceneBound_, [](const auto& entry) { return entry->OwnerGone(); });
        std::erase_if(runtime_, [](const auto& entry) { return entry->OwnerGone(); });
        Snapshot snapshot;
        snapshot.list.assign(sceneBound_.begin(), sceneBound_.end());
        snapshot.list.insert(snapshot.list.end(), runtime_.begin(), runtime_.end());
        for (const auto& entry : snapshot.list) {
            if (entry->OwnerGone()) continue;
            try {
                entry->listener(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("A UI event listener failed: ") + error.what());
            } catch (...) {
                Log::Error("A UI event listener failed");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool hasOwner;
        Ref<Object> owner;
        bool OwnerGone() const { return hasOwner && !owner; }
    };

    // The listeners one Invoke calls. The lists are kept for the next invoke (one per nesting level:
    // a listener may invoke an event of the same kind), so a drag that invokes every frame
    // allocates nothing; they live apart from the event, which a listener may destroy.
    struct Snapshot {
        using List = std::vector<std::shared_ptr<Entry>>;
        static std::vector<std::unique_ptr<List>>& Lists() {
            static std::vector<std::unique_ptr<List>> lists;
            return lists;
        }
        static size_t& Depth() {
            static size_t depth = 0;
            return depth;
        }
        Snapshot() : list(Take()) {}
        ~Snapshot() {
            list.clear();  // the entries go with their event, not with a later invoke
            --Depth();
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        static List& Take() {
            if (Depth() == Lists().size()) Lists().push_back(std::make_unique<List>());
            return *Lists()[Depth()++];
        }
        List& list;
    };

    ListenerId Add(std::vector<std::shared_ptr<Entry>>& list, Listener listener, Object* owner) {
        const ListenerId id = ++lastId_;
        if (listener) list.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), owner != nullptr, Ref<Object>(owner)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> sceneBound_;
    std::vector<std::shared_ptr<Entry>> runtime_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
