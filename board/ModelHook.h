#pragma once
// ModelHook<R(Args...)>: one thing a model asks of a view or a controller that may not be in the
// scene (the special-tree tab re-sorting, the board view showing a new row, the HUD opening the
// level-up popup). The model calls it like a function; the owner registers its handler and keeps the
// returned HookRegistration.
//
//   // the owner (a view), usually in Start:
//   sortHook = TreeManager::collaborators.SortListSpecialTree.Register([this] { SortListSpecialTree(); });
//   // the model:
//   collaborators.SortListSpecialTree();
//
// Rules:
// - One handler at a time. Register returns the ticket; the handler is called only while that ticket
//   lives, so a destroyed owner is never called (the ticket is a member of the owner).
// - A second Register while a handler is set logs "<hook name>: a second owner registered; it
//   replaces the first" and replaces it; the first ticket then ends nothing (Active() is false).
// - Calling an empty hook does nothing and returns R{} (0 for numbers).
// - A handler that ends its own registration while it runs (its owner is destroyed meanwhile) finishes
//   that call safely; later calls find the hook empty.
// - Clear() empties the hook and ends every ticket (each new World does it). Registering allocates;
//   calling does not. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "board/HookRegistration.h"
#include "engine/log/Log.h"

template <class Signature>
class ModelHook;

template <class R, class... Args>
class ModelHook<R(Args...)> final : public HookRegistration::Hook {
public:
    using Handler = std::function<R(Args...)>;

    explicit ModelHook(std::string name) : name_(std::move(name)) {}
    ModelHook(const ModelHook&) = delete;
    ModelHook& operator=(const ModelHook&) = delete;

    [[nodiscard]] HookRegistration Register(Handler handler) {
        if (!handler) {
            engine::Log::Error(name_ + ": ignoring an empty handler");
            return {};
        }
        if (handler_) engine::Log::Warning(name_ + ": a second owner registered; it replaces the first");
        handler_ = std::make_shared<const Handler>(std::move(handler));
        currentId_ = ++lastId_;
        return HookRegistration(*this, currentId_);
    }

    bool IsSet() const { return handler_ != nullptr; }

    R operator()(Args... args) const {
        const std::shared_ptr<const Handler> running = handler_;  // survives the owner ending it
        if (!running) return R();
        return (*running)(std::forward<Args>(args)...);
    }

    void Clear() {
        handler_.reset();
        currentId_ = 0;
    }

    void EndRegistration(uint64_t id) override {
        if (id != 0 && id == currentId_) Clear();
    }
    bool IsCurrent(uint64_t id) const override { return id != 0 && id == currentId_; }

private:
    std::string name_;
    std::shared_ptr<const Handler> handler_;
    uint64_t currentId_ = 0;
    uint64_t lastId_ = 0;  // never reused, so an ended or replaced ticket can never match again
};
