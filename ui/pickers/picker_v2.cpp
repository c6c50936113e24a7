/*
 * Binds a check box to its row's actions and keeps its picture in step with its state. SetItemID
 * stores the actions and reads the starting state without running them; after that a tap goes
 * through Check to Select, which runs the actions, then sets checkd and redraws. In a
 * single-select list, Check first sends a deselect to the whole list.
 */
#include "ui/pickers/picker_v2.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"

#include <exception>

void PickerV2::SetItemID(Action _onSelect, Action _onDeselect, std::function<bool()> _getValue, bool _multiSelect) {
    SetItemIDConstructor({std::move(_onSelect)}, std::move(_onDeselect), std::move(_getValue), _multiSelect);
}

void PickerV2::SetItemID(std::vector<Action> _onSelect, Action _onDeselect, std::function<bool()> _getValue,
                         bool _multiSelect) {
    SetItemIDConstructor(std::move(_onSelect), std::move(_onDeselect), std::move(_getValue), _multiSelect);
}

void PickerV2::SetItemIDConstructor(std::vector<Action> _onSelect, Action _onDeselect, std::function<bool()> _getValue,
                                    bool _multiSelect) {
    onSelect = std::move(_onSelect);
    onDeselect = std::move(_onDeselect);
    getValue = std::move(_getValue);
    multiSelect = _multiSelect;
    // With no getValue the box starts unchecked.
    checkd = getValue && getValue();
    // A row bound again (a grid refilled) keeps one tap listener.
    if (!bound)
        if (Button* button = GetGameObject().GetComponentInChildren<Button>(true)) {
            button->onClick.AddListener([this] { Check(); });
            bound = true;
        }
    Refresh();
}

void PickerV2::Refresh() {
    UiImage* image = GetGameObject().GetComponentInChildren<UiImage>(true);
    if (!image) return;
    image->SetSprite(checkd ? checkdImg : uncheckdImg);
    // Until the sprites are drawn the box tells its state by colour.
    if (!image->GetTexture())
        image->SetColor(
            ColorsLibrary::FromPacked(checkd ? ColorsLibrary::green : ThemeController::GetSecondaryColor()));
}

void PickerV2::Check() {
    if (checkd) {
        Select(false);
        Jukebox::PlaySound(SoundsLibrary::TICK_OFF);
        return;
    }
    // This must come before Select(true), because the sweep includes this box too. It also runs
    // onDeselect on rows that were already off, so that action has to bear repeated calls.
    if (!multiSelect) SelectAllFunc(false);
    Select(true);
    Jukebox::PlaySound(SoundsLibrary::TICK_ON);
}

void PickerV2::Select(bool isOn) {
    if (isOn) {
        for (const Action& action : onSelect) {
            // Each action has its own try, so one that throws is logged and the rest still run.
            try {
                if (action) action();
            } catch (const std::exception& e) {
                Log::Error(std::string("PICKER ACTION FAILED: ") + e.what());
            }
        }
    } else if (onDeselect) {
        onDeselect();
    }
    // Set after the actions, so an action that calls isChecked still sees the old state.
    checkd = isOn;
    Refresh();
}

void PickerV2::SelectAllFunc(bool isOn) {
    GameObject* parent = GetGameObject().Parent();
    // The list is two levels up: box, row, list. Without a grandparent only this box changes.
    GameObject* list = parent ? parent->Parent() : nullptr;
    if (!list) return Select(isOn);
    for (PickerV2* box : list->GetComponentsInChildren<PickerV2>(true)) box->Select(isOn);
}
