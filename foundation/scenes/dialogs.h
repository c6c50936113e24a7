// Area foundation/scenes: scene changes: the fader, the scene history and hooks, the scene controller, shared templates and object lookups.
// Dialogs: the one way game code in any subsystem shows the player a message. The dialog manager
// of the scene serves it while it lives; with none (early start-up, tests without a scene) the
// message is only logged.
#pragma once

#include <functional>
#include <string_view>

class Dialogs {
public:
    // Shows the message; false when the server is gone, so the message is logged instead.
    using Server = std::function<bool(std::string_view text, bool autoClose, bool closeOverlay)>;

    static void ShowSimpleDialog(std::string_view text, bool autoClose, bool closeOverlay = true);
    // The dialog manager in charge from now on; an empty server hands dialogs back to the log.
    static void Serve(Server server);
    // Back to logging, as at start-up.
    static void Reset();
    // What a dialog leaves when there is no screen to show it on.
    static void LogDialog(std::string_view text);
};
