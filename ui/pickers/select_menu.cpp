/*
 * Keeps one option of a group chosen and drawn as such. Awake numbers the children and wires their
 * buttons; a tap and RestoreSelection both end in Choose, which redraws the group and sets
 * selectionResult.
 */
#include "ui/pickers/select_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"

void SelectMenu::Awake() {
    childs.clear();
    const auto& children = GetGameObject().transform.Children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        GameObject& child = children[i]->Owner();
        // The number is the child's position, so the third child is option 2. A child without a
        // button is listed all the same: it cannot be tapped but can be restored.
        childs.push_back({i, &child});
        Button* button = child.GetComponentInChildren<Button>(true);
        if (!button) {
            Log::Error("NO BUTTON");
            continue;
        }
        button->onClick.AddListener([this, i] { Choose(i); });
    }
}

void SelectMenu::Choose(int n) {
    for (const SelectButton& option : childs) Draw(option, false);
    selectionResult = n;
    for (const SelectButton& option : childs)
        if (option.nb == n) Draw(option, true);
}

void SelectMenu::RestoreSelection(int nb) {
    // An unknown number, NoSelection included, changes nothing: the earlier choice stays.
    for (const SelectButton& option : childs)
        if (option.nb == nb) return Choose(nb);
}

void SelectMenu::Draw(const SelectButton& option, bool isOn) {
    GameObject* object = option.tr.Get();
    if (!object) return;
    const glm::vec4 fill =
        ColorsLibrary::FromPacked(isOn ? ColorsLibrary::green : ThemeController::GetSecondaryColor());
    // Only images marked with RequireTheming take the fill, so an option's other pictures keep
    // their colours. The labels below are all recoloured.
    for (UiImage* image : object->GetComponentsInChildren<UiImage>(true))
        if (image->GetComponent<RequireTheming>()) image->SetColor(fill);
    const glm::vec4 ink =
        ColorsLibrary::FromPacked(isOn ? ThemeController::GetTextColorReversed() : ThemeController::GetTextColor());
    for (Text* label : object->GetComponentsInChildren<Text>(true)) label->SetColor(ink);
}
