// SwipeFields: how the tab bars switch every swipe field of the scene on or off. The swipe fields
// install the switch when they exist; until then, and after a reset, it does nothing.
#pragma once

#include <functional>

class SwipeFields {
public:
    static inline std::function<void(bool)> turnAll;

    static void TurnAll(bool isOn) {
        if (turnAll) turnAll(isOn);
    }
    static void Reset() { turnAll = nullptr; }
};
