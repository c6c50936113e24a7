/*
 * Opens a window from the template, sets it to the colour picker and stores the caller's action in
 * its close list. The picker is looked up again through a Ref to the root at each use, because the
 * close action and the delayed refresh run long after OpenPicker has returned.
 */
#include "ui/windows/color_picker_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/color_picker.h"
#include "foundation/timing/extensions.h"
#include "ui/windows/custom_window_manager.h"

namespace {

// Gives null when the root is gone, the path is missing or the object has no ColorPicker, so
// callers need one check.
ColorPicker* PickerOf(const Ref<GameObject>& root) {
    GameObject* object = root.Get();
    GameObject* picker =
        object ? object->FindChild(std::string("Canvas/Window/All/") + CustomWindowManager::PickerName) : nullptr;
    return picker ? picker->GetComponent<ColorPicker>() : nullptr;
}

}  // namespace

GameObject* ColorPickerHelper::OpenPicker(glm::vec4 starting_color, std::function<void(glm::vec4)> onEndSelecting) {
    GameObject* root = Templates::Instantiate(CustomWindowManager::TemplatePath);
    auto* window = root ? root->GetComponentInChildren<CustomWindowManager>(true) : nullptr;
    if (!window) {
        Log::Error("NO WINDOW TEMPLATE: " + std::string(CustomWindowManager::TemplatePath));
        return nullptr;
    }
    window->SetWindowType(CustomWindowType::COLOR_PICKER);
    const Ref<GameObject> self(root);
    // Replaces the window's close list with one action; an empty callback is allowed and skipped.
    window->toRun = {[self, onEndSelecting = std::move(onEndSelecting)] {
        if (ColorPicker* picker = PickerOf(self); picker && onEndSelecting) onEndSelecting(picker->Color());
    }};
    if (ColorPicker* picker = PickerOf(self)) picker->SetColorWithoutNotify(starting_color);
    if (auto* ext = GameObject::FindObjectOfType<Extensions>())
        ext->ActionDelayed(
            [self] {
                // The window may have been closed within the delay; then nothing is done.
                // Otherwise the picker is switched off and on, and its own colour set again
                // without a notification.
                if (ColorPicker* picker = PickerOf(self)) {
                    picker->GetGameObject().SetActive(false);
                    picker->GetGameObject().SetActive(true);
                    picker->SetColorWithoutNotify(picker->Color());
                    Log::Info("REENABLEFLEX");
                }
            },
            0.01f);
    return root;
}
