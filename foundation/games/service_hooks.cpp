#include "foundation/games/service_hooks.h"

namespace {

ServiceHooks Offline() {
    ServiceHooks hooks;
    hooks.getUserInfo = [](const std::string&) {};
    hooks.setOfflineIndicator = [](bool) {};
    return hooks;
}

ServiceHooks current = Offline();

}  // namespace

ServiceHooks& ServiceHooks::Current() { return current; }

void ServiceHooks::Reset() { current = Offline(); }
