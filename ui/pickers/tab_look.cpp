#include "ui/pickers/tab_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"

namespace TabLook {

void ColourButtons(const std::vector<Button*>& buttons, int open) {
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    for (Button* button : buttons)
        if (button) button->colors.normalColor = text;
    if (open >= 0 && open < static_cast<int>(buttons.size()) && buttons[open])
        buttons[open]->colors.normalColor = ColorsLibrary::FromPacked(ColorsLibrary::green);
}

void Turn(GameObject* page, bool isOn, glm::vec3 hidden) {
    if (page) page->transform.SetLocalScale(isOn ? glm::vec3(1) : hidden);
}

void WireTab(Button& button, std::function<void()> open) {
    button.onClick.AddListener(std::move(open));
    button.onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
}

}  // namespace TabLook
