/*
 * Empties the slot, names its kinds for the log and shows the player messages; the copy and paste
 * templates in the header call these helpers.
 */
#include "creator/clipboard/hill_creator_clipboard.h"

#include "foundation/scenes/dialogs.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

std::string_view HillCreatorClipboard::KindName(SlotType kind) {
    switch (kind) {
    case SlotType::SideShapeProperties: return ::SideShapeProperties::XmlName;
    case SlotType::FenceProperties: return ::FenceProperties::XmlName;
    case SlotType::StairsProperties: return ::StairsProperties::XmlName;
    case SlotType::NONE: break;
    }
    return "NONE";
}

void HillCreatorClipboard::Reset() {
    slot.clear();
    slotType = SlotType::NONE;
}

// Without a dialog manager the text goes to Dialogs::LogDialog.
void HillCreatorClipboard::Tell(std::string_view text) {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowDialog(DialogType::INFORMATION, text);
    else
        Dialogs::LogDialog(text);
}

// The false lets the paste template return the refusal directly; the slot stays filled for a
// later, matching paste.
bool HillCreatorClipboard::RefusePaste(SlotType elementKind) {
    Log::Info("CANNOT PASTE: " + std::string(KindName(slotType)) + " TO: " + std::string(KindName(elementKind)));
    Tell(Mismatch);
    return false;
}
