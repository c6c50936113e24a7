// Event: a list of listeners that can be added and removed by id; used for engine notifications
// (scene loaded, window resized) and by game code for its own events.
#pragma once

#include "engine/core/assert.h"

#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        SKIJUMP_ASSERT(listener);
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void Remove(int id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }

    // Listeners added or removed while the event runs take effect from the next invocation.
    void Invoke(Args... args) {
        auto snapshot = listeners;
        for (auto& entry : snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int lastId = 0;
};
