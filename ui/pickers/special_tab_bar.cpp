/*
 * Gathers a bar's buttons and pages by position, so that index i means the same tab in both.
 */
#include "ui/pickers/special_tab_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/pickers/tab_look.h"

namespace SpecialTabBar {

// Listeners are only added, so wiring a bar twice would open the tab twice per tap. With count 3
// and two tabs the result has two entries; a tab without a button gives null.
std::vector<Button*> WireButtons(GameObject& bar, int count, std::function<void(int)> open) {
    std::vector<Button*> buttons;
    const auto& tabs = bar.transform.Children();
    for (int i = 0; i < count && i < static_cast<int>(tabs.size()); ++i) {
        Button* button = tabs[i]->Owner().GetComponentInChildren<Button>(true);
        buttons.push_back(button);
        if (button) TabLook::WireTab(*button, [open, i] { open(i); });
    }
    return buttons;
}

std::vector<Ref<GameObject>> SiblingPages(GameObject& bar, int count) {
    std::vector<Ref<GameObject>> pages(count);
    GameObject* parent = bar.Parent();
    GameObject* sections = parent ? parent->FindChild("Sections") : nullptr;
    if (!sections) return pages;
    const auto& children = sections->transform.Children();
    for (int i = 0; i < count && i < static_cast<int>(children.size()); ++i) pages[i] = &children[i]->Owner();
    return pages;
}

}  // namespace SpecialTabBar
