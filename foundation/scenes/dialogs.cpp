/*
 * Passes messages to the installed dialog server, or to the log when there is none or it declines.
 */
#include "foundation/scenes/dialogs.h"

#include "engine/core/log.h"

#include <string>
#include <utility>

namespace {

Dialogs::Server server;

}  // namespace

void Dialogs::ShowSimpleDialog(std::string_view text, bool autoClose, bool closeOverlay) {
    // The empty check comes first because calling an empty std::function throws.
    if (!server || !server(text, autoClose, closeOverlay)) LogDialog(text);
}

void Dialogs::Serve(Server dialogManager) { server = std::move(dialogManager); }

void Dialogs::Reset() { server = nullptr; }

void Dialogs::LogDialog(std::string_view text) { Log::Warning("DIALOG: " + std::string(text)); }
