// ListLoaded: the competitor lists in use: the player's own list, the current list (chosen on
// the competitors screen) and the list a profile copy goes to.
#pragma once

class ListLoaded {
public:
    static constexpr int defaultListID = 0;
    static inline int listIDcopyTo = 0;

    static int listID() { return currentListID; }
    static void listID(int value) { currentListID = value; }
    // Back to the values at program start; the process-state reset calls it.
    static void Reset() {
        listIDcopyTo = 0;
        currentListID = 0;
    }

private:
    static inline int currentListID = 0;
};
