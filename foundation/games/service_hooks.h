// ServiceHooks: where the screens reach the game's online services (the server's user pages, its
// indicator of offline play and its custom tournaments). Each hook starts as the offline game: it
// does nothing, or says that what needs the server is not available. The online services replace
// them once they run; tests replace them with doubles.
#pragma once

#include <functional>
#include <string>

struct ServiceHooks {
    // What the offline game answers where the server is needed.
    static constexpr const char* NotAvailable = "NOT AVAILABLE NOW";

    // Opens the information window of the player with that user id (a hill's creator).
    std::function<void(const std::string& uid)> getUserInfo;
    // Shows or hides the services' sign that the game runs offline.
    std::function<void(bool on)> setOfflineIndicator;
    // Makes the custom tournament with that id the current one and opens it (a home tile's tap).
    std::function<void(int tid)> openCustomTournament;

    static ServiceHooks& Current();
    // Back to the offline game, as at program start; the process-state reset calls it.
    static void Reset();
};
