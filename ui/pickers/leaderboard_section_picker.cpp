/*
 * Shows one of three pages at a time and recolours the tabs to match. Start gathers the pages and
 * the swipe field, then opens the first section by the same OpenSection that the tabs call.
 */
#include "ui/pickers/leaderboard_section_picker.h"

#include "engine/core/game_object.h"
#include "ui/pickers/special_tab_bar.h"
#include "ui/pickers/tab_look.h"

void LeaderboardSectionPicker::Start() {
    buttons = SpecialTabBar::WireButtons(GetGameObject(), 3,
                                         [this](int i) { OpenSection(static_cast<LeaderboardSections>(i)); });
    // The order is the tab index that OpenSection uses.
    pages = {GameObject::Find("LeaderboardHolder", true), GameObject::Find("RecordsHolder", true),
             GameObject::Find("StatsHolder", true)};
    gesturesField = GameObject::Find("GesturesField", true);
    // openAtStart is read just once here, so a later change has no effect.
    OpenSection(openAtStart);
}

void LeaderboardSectionPicker::OpenSection(LeaderboardSections prof) {
    currentlyOpened = prof;
    for (const Ref<GameObject>& page : pages) Turn(page.Get(), false);
    Turn(gesturesField.Get(), false);
    const int index = static_cast<int>(prof);
    // A section outside the list leaves all pages and the swipe field off and the tab colours
    // unchanged, though currentlyOpened already holds it.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    Turn(pages[index].Get(), true);
    TabLook::ColourButtons(buttons, index);
    if (prof != LeaderboardSections::MY) Turn(gesturesField.Get(), true);
}

void LeaderboardSectionPicker::Turn(GameObject* page, bool isOn) { TabLook::Turn(page, isOn, glm::vec3(0)); }
