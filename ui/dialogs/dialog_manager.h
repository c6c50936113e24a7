// Area ui/dialogs: the dialog service.
// DialogManager: the dialog service on the scene controller object of every scene. It serves the
// foundation's Dialogs from its creation, so lower subsystems reach it without knowing it. So far
// an information dialog is only logged.
#pragma once

#include "engine/core/component.h"

#include <string_view>

class DialogManager : public Component {
public:
    void Awake() override;
    void ShowSimpleDialog(std::string_view txt, bool autoClose, bool closeOverlay);
};
