/*
 * Resolves a role to a colour and puts it on the text and the image next to the component. No
 * colour is kept: each Paint reads the theme and the stored setting afresh, so a part stays as it
 * was until someone calls Paint after a change.
 */
#include "ui/settings/settings_paint.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"

namespace {

glm::vec4 Packed(uint32_t colour) { return ColorsLibrary::FromPacked(colour); }

}  // namespace

glm::vec4 SettingsPaint::ColorOf(Role role, bool switchedOn) {
    const bool dark = ThemeController::IsDarkModeOn();
    switch (role) {
    case Role::BACKGROUND: return Packed(ThemeController::GetBackgroundColor());
    // Cards stand off the backdrop as on the home menu; the fields inside them sink back into it.
    case Role::CARD: return Packed(dark ? ThemeController::elementsDark : ColorsLibrary::white);
    case Role::FIELD: return Packed(ThemeController::GetBackgroundColor());
    case Role::TEXT: return Packed(ThemeController::GetTextColor());
    case Role::ACCENT: return Packed(ThemeController::GetGreenColor());
    case Role::ON_ACCENT: return Packed(ThemeController::black);
    // Switch roles borrow from other roles: at 1 the switch is ACCENT with ON_ACCENT text,
    // otherwise it looks like a FIELD with ordinary TEXT.
    case Role::SWITCH: return switchedOn ? ColorOf(Role::ACCENT) : ColorOf(Role::FIELD);
    case Role::SWITCH_TEXT: return switchedOn ? ColorOf(Role::ON_ACCENT) : ColorOf(Role::TEXT);
    }
    return glm::vec4(1);
}

void SettingsPaint::Paint() {
    // Only the two switch roles use this flag; the others ignore it.
    const glm::vec4 colour = ColorOf(role, GlobalVariables::GetSettings(setting) == 1);
    if (auto* label = GetComponent<Text>()) label->SetColor(colour);
    if (auto* image = GetComponent<UiImage>()) image->SetColor(colour);
}

void SettingsPaint::RepaintAll() {
    for (SettingsPaint* part : GameObject::FindObjectsOfType<SettingsPaint>(true)) part->Paint();
}
