/*
 * Switches between two pages and remembers the choice in the store. Start wires the tabs, finds
 * the pages and reopens the stored section; each later tab press goes through OpenSection as well.
 */
#include "ui/pickers/hill_creator_all_section_picker.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "ui/pickers/special_tab_bar.h"
#include "ui/pickers/swipe_fields.h"
#include "ui/pickers/tab_look.h"

void HillCreatorAllSectionPicker::Start() {
    buttons = SpecialTabBar::WireButtons(GetGameObject(), 2,
                                         [this](int i) { OpenSection(static_cast<HillCreatorSections>(i)); });
    // The order of pages and buttons has to match the enum values, which serve as the tab index: 0
    // online, 1 player.
    const auto pages = SpecialTabBar::SiblingPages(GetGameObject(), 2);
    ONLINE_SECTION = pages[0];
    PLAYER_SECTION = pages[1];
    OpenSection(static_cast<HillCreatorSections>(Store::Current().GetInt(StoredKey)));
}

void HillCreatorAllSectionPicker::OpenSection(HillCreatorSections prof) {
    Store::Current().SetInt(StoredKey, static_cast<int>(prof));
    Turn(ONLINE_SECTION.Get(), false);
    Turn(PLAYER_SECTION.Get(), false);
    // The swipe fields go off before the branch, so the player page can return early with them
    // off.
    SwipeFields::TurnAll(false);
    if (prof == HillCreatorSections::PLAYER) {
        Turn(PLAYER_SECTION.Get(), true);
        TabLook::ColourButtons(buttons, 1);
        return;
    }
    // Any value other than PLAYER ends up here, including an unknown stored number.
    Turn(ONLINE_SECTION.Get(), true);
    TabLook::ColourButtons(buttons, 0);
    SwipeFields::TurnAll(true);
}

void HillCreatorAllSectionPicker::Turn(GameObject* page, bool isOn) { TabLook::Turn(page, isOn, glm::vec3(0)); }
