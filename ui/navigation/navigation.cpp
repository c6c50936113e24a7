/*
 * Sends back presses, the profile button and scene changes to whoever handles them, through static
 * hooks that other code installs. An empty hook falls back to a default here.
 */
#include "ui/navigation/navigation.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"

// With sceneBuilt empty, IsSceneBuilt answers true for every number, so Open no longer holds any
// scene back.
void Navigation::Reset() {
    sceneBuilt = nullptr;
    escapePressed = nullptr;
    openProfile = nullptr;
    terrainSheetButton = nullptr;
    creatorStepBack = nullptr;
}

void Navigation::OpenProfile() {
    if (openProfile) return openProfile();
    ShowNotAvailable();
}

void Navigation::EscapePressed() {
    if (escapePressed) return escapePressed();
    // The scene's back-key chain, when its manager carries one.
    if (GesturesControl* chain = GesturesControl::Find()) {
        // Runs the chain without BackKey, so a press here on the home scene neither asks for a
        // second one nor quits.
        chain->EscapePressed();
        return;
    }
    DialogManager* dialogs = DialogManager::Find();
    if (dialogs && dialogs->pendingDialog.Get()) return dialogs->CloseAllDialogs();
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene) return;
    if (ManageLevel* level = ManageLevel::Find()) level->BackToHome();
}

void Navigation::ShowNotAvailable() {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(NotAvailable, false, true);
}

void Navigation::Open(int scene, const std::function<void(ManageLevel&)>& handler) {
    ManageLevel* level = ManageLevel::Find();
    // Without a scene controller the request ends silently, before the check that could show the
    // dialog.
    if (!level) return;
    if (!IsSceneBuilt(scene)) return ShowNotAvailable();
    handler(*level);
}
