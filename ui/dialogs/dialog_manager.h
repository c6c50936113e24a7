// DialogManager: the dialog service on "_Manager". So far an information dialog is only logged.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <string>
#include <string_view>

class DialogManager : public Component {
public:
    void ShowSimpleDialog(std::string_view txt, bool autoClose, bool closeOverlay) {
        (void)autoClose;
        (void)closeOverlay;
        Log::Warning("DIALOG: " + std::string(txt));
    }
};
