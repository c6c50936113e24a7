// UiEvent: the click, value-changed and end-edit events of the widgets. Listeners come in two
// tiers: persistent ones, set when a template is built, and ones added by code later. Removing all
// listeners drops only the code tier, so a template's own wiring survives a component that rewires
// a button by its name. Persistent listeners run first, then code listeners, each in added order.
#pragma once

#include "engine/core/assert.h"

#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An empty listener would only fail when the event runs, far from whoever added it.
    void AddPersistentListener(Listener listener) {
        SKIJUMP_ASSERT(listener != nullptr);
        persistent.push_back(std::move(listener));
    }
    void AddListener(Listener listener) {
        SKIJUMP_ASSERT(listener != nullptr);
        runtime.push_back(std::move(listener));
    }
    void RemoveAllListeners() { runtime.clear(); }
    void RemovePersistentListeners() { persistent.clear(); }
    size_t PersistentListenerCount() const { return persistent.size(); }
    size_t ListenerCount() const { return runtime.size(); }

    // Listeners added while the event runs take effect from the next invocation.
    void Invoke(Args... args) {
        const auto persistentNow = persistent;
        const auto runtimeNow = runtime;
        for (const auto& listener : persistentNow) listener(args...);
        for (const auto& listener : runtimeNow) listener(args...);
    }

private:
    std::vector<Listener> persistent;
    std::vector<Listener> runtime;
};
