/*
 * Switches between two pages by hiding both and showing the chosen one. Awake collects the tab
 * buttons and pages, then Start adds the tap listeners and opens the lists, replacing a tab opened
 * before it.
 */
#include "ui/pickers/lists_section_picker.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/pickers/special_tab_bar.h"
#include "ui/pickers/tab_look.h"

void ListsSectionPicker::Awake() {
    buttons.clear();
    const auto& tabs = GetGameObject().transform.Children();
    for (int i = 0; i < enumCount && i < static_cast<int>(tabs.size()); ++i)
        buttons.push_back(tabs[i]->Owner().GetComponentInChildren<Button>(true));
    // A missing page is a null entry, which Turn skips.
    sections = SpecialTabBar::SiblingPages(GetGameObject(), enumCount);
}

void ListsSectionPicker::Start() {
    SpecialTabBar::WireButtons(GetGameObject(), enumCount, [this](int i) { OpenSection(i); });
    OpenSection(static_cast<int>(Sections::LISTS));
}

void ListsSectionPicker::OpenSection(int prof) {
    for (const Ref<GameObject>& page : sections) Turn(page.Get(), false);
    if (prof >= 0 && prof < static_cast<int>(sections.size())) Turn(sections[prof].Get(), true);
    TabLook::ColourButtons(buttons, prof);
    // Stored even when out of range, so currentOpenedSection can name a tab that does not exist.
    currentOpenedSection = prof;
}

Button* ListsSectionPicker::GetSectionButton(int sec) const {
    return sec >= 0 && sec < static_cast<int>(buttons.size()) ? buttons[sec] : nullptr;
}

void ListsSectionPicker::Turn(GameObject* page, bool isOn) { TabLook::Turn(page, isOn, glm::vec3(0)); }
