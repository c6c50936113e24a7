/*
 * Gives tab bars their common look and behaviour. BuildBar creates the buttons, WireTab adds what
 * a tap does, and after a change of tab the owner calls ColourButtons and Turn.
 */
#include "ui/pickers/tab_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"

namespace TabLook {

void ColourButtons(const std::vector<Button*>& buttons, int open) {
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // All buttons are reset first, so the tab open before loses its green. An index outside the
    // list leaves none green.
    for (Button* button : buttons)
        if (button) button->colors.normalColor = text;
    if (open >= 0 && open < static_cast<int>(buttons.size()) && buttons[open])
        buttons[open]->colors.normalColor = ColorsLibrary::FromPacked(ColorsLibrary::green);
}

void Turn(GameObject* page, bool isOn, glm::vec3 hidden) {
    // A page is hidden by its scale alone; its object is not deactivated here.
    if (page) page->transform.SetLocalScale(isOn ? glm::vec3(1) : hidden);
}

void WireTab(Button& button, std::function<void()> open) {
    button.onClick.AddListener(std::move(open));
    button.onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
}

UiNode BuildBar(UiNode parent, const std::vector<const char*>& labels, glm::vec2 tabSize, float gap, glm::vec4 card,
                glm::vec4 text, bool vertical) {
    UiNode bar = vertical ? parent.VerticalList("TabBar", gap) : parent.HorizontalList("TabBar", gap);
    const float count = static_cast<float>(labels.size());
    // Gaps lie only between tabs: three tabs 200 wide with a gap of 10 need 3 * 200 + 2 * 10 =
    // 620.
    const float length = count * (vertical ? tabSize.y : tabSize.x) + (count - 1) * gap;
    bar.Size(vertical ? tabSize.x : length, vertical ? length : tabSize.y);
    for (const char* label : labels) {
        UiNode tab = bar.Image(label, card).Size(tabSize.x, tabSize.y);
        UiNode line = tab.Image("Indicator", glm::vec4(1)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 12);
        auto* button = tab.Object()->AddComponent<Button>();
        // The button's target is the strip, so the colours set by ColourButtons go to it and not
        // to the card.
        button->SetTargetGraphic(line.Get<UiImage>());
        tab.Label("Text", std::string("<b>") + label + "</b>", 44).Stretch(0, 0, 0, 12).Color(text);
    }
    return bar;
}

}  // namespace TabLook
