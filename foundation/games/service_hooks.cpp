#include "foundation/games/service_hooks.h"

namespace {

ServiceHooks Offline() {
    ServiceHooks hooks;
    hooks.getUserInfo = [](const std::string&) {};
    hooks.setOfflineIndicator = [](bool) {};
    hooks.getGameData = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    hooks.getAwardResources = [](const ServiceHooks::RequestStatus& status) { status(ServiceHooks::RequestEnded); };
    return hooks;
}

ServiceHooks current = Offline();

}  // namespace

ServiceHooks& ServiceHooks::Current() { return current; }

void ServiceHooks::Reset() { current = Offline(); }
