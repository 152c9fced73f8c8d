#pragma once
// EventDispacher<Args...>: the process-wide event bus. Components talk through it instead of holding
// each other: a raiser names an event and passes its argument, every handler registered under that
// name for that argument type runs at once. All operations are static; there is no bus object.
//
//   EventDispacher<>        events without an argument
//   EventDispacher<T>       events with one argument of type T
//   EventDispacher<T, U>    events with two arguments
//
// Rules:
// - Each argument-type list has its own table (event name -> Callback list): an event is identified
//   by its name together with its argument types, so "On_Coin_Changed" raised with a double never
//   reaches handlers registered for an int.
// - AddListener appends the handler to the name's list (creating the name); a handler added twice
//   runs twice per dispatch.
// - RemoveListener takes off the last entry equal to the handler (a handler built afresh from the
//   same object and member function is equal; see Callback.h) and drops the name when its list
//   becomes empty. An unknown name or a handler never added changes nothing.
// - Dispatch runs the list that stood in the table when it began, synchronously, in registration
//   order, before it returns: a handler added meanwhile is first called by the next dispatch, a
//   handler removed meanwhile is still called if it comes later in the list. A name without
//   listeners does nothing; events are never queued.
// - A handler whose component has been destroyed is never called: it is skipped, and the dispatch
//   that meets it drops it from the table (so do AddListener and RemoveListener).
// - A handler that throws stops that dispatch at itself (logged; nothing reaches the raiser); the
//   table is unchanged and the next dispatch runs the whole list again.
// - Adding and removing hold the table's lock for their whole read-modify-write; Dispatch holds it
//   only to look the list up, never while handlers run, so handlers may add and remove freely.
//   Dispatching allocates nothing.
// - Listeners register when they start and unregister when they are destroyed. The tables start
//   empty with every new World.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/StaticState.h"
#include "framework/Callback.h"

template <class... Args>
class EventDispacher {
public:
    using Handler = Callback<Args...>;

    static void AddListener(std::string_view eventName, const Handler& handler) {
        if (handler.IsEmpty()) return;
        Table& table = TheTable();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.eventTable.find(eventName);
        if (found == table.eventTable.end()) {
            table.eventTable.emplace(std::string(eventName), handler);
            return;
        }
        found->second = found->second.WithoutDead() + handler;
    }

    static void RemoveListener(std::string_view eventName, const Handler& handler) {
        Table& table = TheTable();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.eventTable.find(eventName);
        if (found == table.eventTable.end()) return;
        found->second = (found->second - handler).WithoutDead();
        if (found->second.IsEmpty()) table.eventTable.erase(found);
    }

    static void Dispatch(std::string_view eventName, const Args&... args) {
        Handler handlers;
        {
            Table& table = TheTable();
            std::lock_guard<std::mutex> guard(table.lock);
            auto found = table.eventTable.find(eventName);
            if (found == table.eventTable.end()) return;
            handlers = found->second;
        }
        if (!handlers(args...)) DropDead(eventName);
    }

    // Entries registered under the name (0 when absent), dead ones included until dropped.
    static size_t ListenerCount(std::string_view eventName) {
        Table& table = TheTable();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.eventTable.find(eventName);
        return found == table.eventTable.end() ? 0 : found->second.Count();
    }

    static bool HasEvent(std::string_view eventName) { return ListenerCount(eventName) > 0; }

private:
    struct Table {
        std::mutex lock;
        std::map<std::string, Handler, std::less<>> eventTable;
    };

    static Table& TheTable() {
        static Table table;
        static engine::StaticState::Registration reset([] {
            std::lock_guard<std::mutex> guard(table.lock);
            table.eventTable.clear();
        });
        return table;
    }

    static void DropDead(std::string_view eventName) {
        Table& table = TheTable();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.eventTable.find(eventName);
        if (found == table.eventTable.end()) return;
        found->second = found->second.WithoutDead();
        if (found->second.IsEmpty()) table.eventTable.erase(found);
    }
};
