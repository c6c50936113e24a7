// The steps of a player's hand that reach the hill creator from the home menu, and what the end-
// to-end creator tests read or draw on the way: the creator's card opens its venue list (the
// start-up shows the play pager's second page; the creator's card is the fifth), the own-hills
// tab and a stored venue's hill screen, the simulate button's line and a picture of the screen.
#pragma once

#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/home_steps.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

inline std::deque<TouchStep> OpenCreatorListFromHome() {
    std::deque<TouchStep> steps;
    for (int page = 1; page < 4; ++page) steps.push_back(SwipeHomePagerOn(HomeMenu::PlayPagerPath));
    steps.push_back(TapHomePath(HomePlayCard(4)));
    steps.push_back(WaitFor([] {
        return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::CreatorAllView &&
               GameObject::Find(CreatorAllViewScreen::CanvasName);
    }));
    steps.push_back([](int frame) { return frame > 30; });
    return steps;
}

inline TouchStep TapCreatorListPath(std::string path) {
    return TapAt(
        [path] { return CentreOf(GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" + path)); });
}

inline TouchStep ShowOwnHills() {
    return TapCreatorListPath(std::string(CreatorAllViewScreen::TabBarPath) + "/MY HILLS");
}

// Home → the creator's card → MY HILLS → the first of the player's stored venues, until its hill
// screen stands.
inline std::deque<TouchStep> OpenFirstOwnVenueFromHome() {
    std::deque<TouchStep> steps = OpenCreatorListFromHome();
    steps.push_back(ShowOwnHills());
    steps.push_back(TapAt([] {
        GameObject* grid = GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" +
                                            CreatorAllViewScreen::PlayerGridPath);
        for (Transform* child : grid ? grid->transform.Children() : std::vector<Transform*>{})
            if (child->Owner().GetComponent<HillPickerData>()) return CentreOf(&child->Owner());
        return glm::vec2(-1);
    }));
    steps.push_back(WaitFor([] {
        GameObject* canvas = GameObject::Find("Canvas");
        return HillCreatorManager::cur_view == HCView::HILL && canvas && canvas->ActiveInHierarchy();
    }));
    return steps;
}

// The line under the hill screen's simulate button: "SAVED" once the venue is stored with its
// results.
inline std::string SimulateButtonLine() {
    GameObject* desc = GameObject::Find(std::string("Canvas/") + HillCreatorManager::SimulateButtonName + "/Desc");
    Text* text = desc ? desc->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

// The screen as the real renderer draws it, two frames on.
inline TouchStep ScreenPicture(std::filesystem::path file) {
    return [file](int frame) {
        if (frame < 2) return false;
        EXPECT_TRUE(Renderer::Current()->Screenshot(file.string())) << file;
        return true;
    };
}
