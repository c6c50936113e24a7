#include "foundation/games/service_hooks.h"

#include "foundation/scenes/dialogs.h"

namespace {

ServiceHooks Offline() {
    ServiceHooks hooks;
    hooks.getUserInfo = [](const std::string&) {};
    hooks.setOfflineIndicator = [](bool) {};
    hooks.getGameData = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    hooks.getAwardResources = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    // A custom tournament lives on the server: without it the tile answers as the other online
    // modes do.
    hooks.openCustomTournament = [](int) { Dialogs::ShowSimpleDialog(ServiceHooks::NotAvailable, false, true); };
    hooks.showAd = [](int) {};
    hooks.openChat = [] { Dialogs::ShowSimpleDialog(ServiceHooks::NotAvailable, false, true); };
    hooks.requestTrophyCode = [](int, bool, int, const ServiceHooks::Granted& done) { done(false); };
    return hooks;
}

ServiceHooks current = Offline();

}  // namespace

ServiceHooks& ServiceHooks::Current() { return current; }

void ServiceHooks::Reset() { current = Offline(); }
