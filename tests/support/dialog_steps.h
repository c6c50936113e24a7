// What the player reads on the dialog that is up, for the end-to-end runs that wait for a message.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

// The text of the pending dialog, whichever kind it is; empty without one.
inline std::string PendingDialogText() {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    if (!dialog) return "";
    for (const char* kind : {"InformationDialog", "ConfirmationDialog", "WaitDialog"}) {
        GameObject* panel = dialog->FindChild(std::string("DialogPanel/") + kind);
        GameObject* desc = panel && panel->ActiveInHierarchy() ? panel->FindChild("Objects/Desc") : nullptr;
        if (desc) return desc->GetComponent<Text>()->GetText();
    }
    return "";
}
