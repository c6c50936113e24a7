// Area foundation/helpers: number text, rounding, random draws, vectors, small containers, logging.
// BHHelper: how many listeners a UI event has, those set when its template was built and those
// added by code since.
#pragma once

#include "engine/ui/ui_event.h"

class BHHelper {
public:
    template <typename... Args>
    static int GetListenerNumber(const UiEvent<Args...>& uiEvent) {
        return static_cast<int>(uiEvent.PersistentListenerCount() + uiEvent.ListenerCount());
    }
};
