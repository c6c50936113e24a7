// ServiceHooks: where the screens reach the game's online services (the server's user pages and
// its indicator of offline play). Each hook starts as the offline game: it does nothing. The
// online services replace them once they run; tests replace them with doubles.
#pragma once

#include <functional>
#include <string>

struct ServiceHooks {
    // Opens the information window of the player with that user id (a hill's creator).
    std::function<void(const std::string& uid)> getUserInfo;
    // Shows or hides the services' sign that the game runs offline.
    std::function<void(bool on)> setOfflineIndicator;

    static ServiceHooks& Current();
    // Back to the offline game, as at program start; the process-state reset calls it.
    static void Reset();
};
