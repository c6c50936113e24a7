#include "foundation/scenes/dialogs.h"

#include "engine/core/log.h"

#include <string>
#include <utility>

namespace {

Dialogs::Server& CurrentServer() {
    static Dialogs::Server server;
    return server;
}

} // namespace

void Dialogs::ShowSimpleDialog(std::string_view text, bool autoClose, bool closeOverlay) {
    const Server& server = CurrentServer();
    if (!server || !server(text, autoClose, closeOverlay)) LogDialog(text);
}

void Dialogs::Serve(Server server) { CurrentServer() = std::move(server); }

void Dialogs::LogDialog(std::string_view text) { Log::Warning("DIALOG: " + std::string(text)); }
