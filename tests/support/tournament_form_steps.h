// The custom tournament form as a player reaches and fills it in the online end-to-end runs: from
// home through MORE and the asset store's UPLOAD tab to the form, hills picked on the hill-list
// screen, a field of a page typed into, a tab opened, and the dialog's confirmation tapped.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "online/assets/asset_store_manager.h"
#include "tests/support/home_steps.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/season_config_screen.h"
#include "ui/home/home_menu.h"
#include "ui/tournament/custom_tournament_ui_manager.h"
#include "ui/tournament/tc_config_screen.h"

#include <deque>
#include <string>

inline bool InSceneWith(int scene, const char* canvas) {
    return SceneManager::GetActiveScene().BuildIndex() == scene && GameObject::Find(canvas);
}

inline bool NoDialogUp() {
    DialogManager* dialogs = DialogManager::Find();
    return !dialogs || !dialogs->pendingDialog.Get();
}

// A control of the form's page, once no dialog stands over the form.
inline GameObject* FormControl(int page, const std::string& path) {
    if (!InSceneWith(ScenesNumeration::TCConfigScene, TCConfigScreen::CanvasName) || !NoDialogUp()) return nullptr;
    return GameObject::Find(TCConfigScreen::CanvasName)
        ->FindChild(std::string(TCConfigScreen::FormPath) + "/" + CustomTournamentUIManager::PagePaths[page] + "/" +
                    path);
}

inline GameObject* FormTab(const char* name) {
    return InSceneWith(ScenesNumeration::TCConfigScene, TCConfigScreen::CanvasName)
               ? GameObject::Find(TCConfigScreen::CanvasName)
                     ->FindChild(std::string(TCConfigScreen::TabBarPath) + "/" + name)
               : nullptr;
}

inline GameObject* HillListItem(int index) {
    if (!InSceneWith(ScenesNumeration::SeasonConfigurationScene, SeasonConfigScreen::CanvasName)) return nullptr;
    GameObject* grid = GameObject::Find(SeasonConfigScreen::CanvasName)->FindChild(SeasonConfigScreen::AllGridPath);
    const auto& items = grid->transform.Children();
    return static_cast<int>(items.size()) > index ? &items[static_cast<size_t>(index)]->Owner() : nullptr;
}

inline GameObject* InAssetStore(const std::string& name) {
    GameObject* canvas = GameObject::Find(AssetStoreManager::CanvasName);
    if (!canvas || !NoDialogUp()) return nullptr;
    return HelperFunctions::getChildGameObject(*canvas, name);
}

inline GameObject* DialogConfirm() {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
}

// From the home menu to the empty form: MORE, the asset store, its UPLOAD tab and the tournament's
// CREATE.
inline std::deque<TouchStep> OpenTournamentFormFromHome() {
    return {TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
            TapHomePath(std::string(HomeMenu::MorePath) + "/OpenAssetStore"),
            TapWhenShown([] { return InAssetStore("UPLOAD"); }),
            TapWhenShown([] { return InAssetStore("Tournament"); })};
}

// The first `count` hills of the hill list picked from the form's event page; the list is left
// open for a picture.
inline std::deque<TouchStep> PickFirstHills(int count) {
    std::deque<TouchStep> steps = {TapWhenShown([] { return FormControl(0, "hillspick"); })};
    for (int i = 0; i < count; ++i) steps.push_back(TapWhenShown([i] { return HillListItem(i); }));
    return steps;
}

// Back from the hill list to the form.
inline TouchStep LeaveHillList() {
    return TapWhenShown([] {
        return InSceneWith(ScenesNumeration::SeasonConfigurationScene, SeasonConfigScreen::CanvasName)
                   ? GameObject::Find(SeasonConfigScreen::CanvasName)->FindChild(SeasonConfigScreen::BackPath)
                   : nullptr;
    });
}

// The player's field of the form: a tap on it, then the text typed and Return.
inline void TypeIntoForm(std::deque<TouchStep>& steps, int page, std::string field, const std::string& text) {
    steps.push_back(TapWhenShown([page, field] { return FormControl(page, field); }));
    for (TouchStep& step : TypeIntoFocused(text)) steps.push_back(std::move(step));
}
