// The dialogs a request shows on the scene's dialog service while it runs and when it ends; each
// does nothing on a scene without one.
#pragma once

#include "ui/dialogs/dialog_manager.h"

#include <string_view>

namespace RequestDialogs {

// A message that closes by itself.
inline void ShowInformation(std::string_view text) {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(text, true, true);
}

inline void CloseAll() {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->CloseAllDialogs();
}

inline void OpenWait() {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleWaitDialog("");
}

}  // namespace RequestDialogs
