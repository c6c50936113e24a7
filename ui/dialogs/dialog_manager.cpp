#include "ui/dialogs/dialog_manager.h"

#include "engine/core/object.h"
#include "foundation/scenes/dialogs.h"

void DialogManager::Awake() {
    Dialogs::Serve([self = Ref<DialogManager>(this)](std::string_view text, bool autoClose, bool closeOverlay) {
        DialogManager* manager = self.Get();
        if (manager) manager->ShowSimpleDialog(text, autoClose, closeOverlay);
        return manager != nullptr;
    });
}

void DialogManager::ShowSimpleDialog(std::string_view txt, bool autoClose, bool closeOverlay) {
    (void)autoClose;
    (void)closeOverlay;
    Dialogs::LogDialog(txt);
}
