/*
 * Holds the process's one table of online-service hooks and the offline answers it starts with.
 * Screens call through Current, and whoever installs real hooks writes into that same object, so a
 * change is seen by the next call. Reset puts the offline answers back in place.
 */
#include "foundation/games/service_hooks.h"

#include "foundation/scenes/dialogs.h"

namespace {

// verifyAtStart, registerAccount, isRegisteredUser and registrationWaitEnded stay empty here;
// calling an empty std::function throws, so test them first.
ServiceHooks Offline() {
    ServiceHooks hooks;
    hooks.getUserInfo = [](const std::string&) {};
    hooks.setOfflineIndicator = [](bool) {};
    // Runs before getGameData returns, and reports only the end, with neither failure nor reply
    // ahead of it.
    hooks.getGameData = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    hooks.getAwardResources = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    // A custom tournament lives on the server: without it the tile answers as the other online
    // modes do.
    hooks.openCustomTournament = [](int) { Dialogs::ShowSimpleDialog(ServiceHooks::NotAvailable, false, true); };
    hooks.showAd = [](int) {};
    hooks.openChat = [] { Dialogs::ShowSimpleDialog(ServiceHooks::NotAvailable, false, true); };
    hooks.openAssetStore = [] { Dialogs::ShowSimpleDialog(ServiceHooks::NotAvailable, false, true); };
    hooks.requestTrophyCode = [](int, bool, int, const ServiceHooks::Granted& done) { done(false); };
    hooks.uploadHill = [](int, const std::string&) {};
    hooks.reportHill = [](int, const std::string&) {};
    hooks.downloadHill = [](const std::string&, const std::string&) {};
    hooks.rateHill = [](const std::string&, int) {};
    hooks.deleteOnlineHill = [](const std::string&, const std::string&) {};
    hooks.tcRefresh = [] {};
    hooks.getKvrCupLeaderboardScores = [](bool) {};
    // The continuation is dropped, since no server has agreed to the attempts.
    hooks.buyTournamentAttempts = [](const ServiceHooks::Continuation&) {};
    hooks.joinTournament = [](const std::string&, int, const std::string&) {};
    // Only `ended` runs; `reply` is never called offline.
    hooks.uploadAsset = [](int, const std::string&, const std::string&, const std::vector<std::string>&,
                           const ServiceHooks::AssetReply&, const ServiceHooks::Continuation& ended) { ended(); };
    return hooks;
}

ServiceHooks current = Offline();

}  // namespace

ServiceHooks& ServiceHooks::Current() { return current; }

void ServiceHooks::Reset() { current = Offline(); }
