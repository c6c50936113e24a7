// The steps of a player's hand on the home menu: a tap on a part of the menu by its path, and a
// steady swipe that turns one of its pagers one page on.
#pragma once

#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/touch_steps.h"
#include "ui/home/home_menu.h"
#include "ui/pickers/scroll_rect_adjust.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>

inline UiNode HomeMenuNode() { return UiNode(GameObject::Find(HomeMenu::CanvasName)); }

inline TouchStep TapHomePath(std::string path) {
    return TapAt([path] { return CentreOf(HomeMenuNode().Find(path)); });
}

// The play button of the play pager's card `index`.
inline std::string HomePlayCard(int index) {
    return std::string(HomeMenu::PlayPagerPath) + "/Viewport/Content/" + HomeMenu::PlayCards[index] + "/StartGame";
}

// The training card peeks in at the left of the page the start-up opens; its play button opens the
// levels screen with its hill grid.
inline TouchStep TapTrainingCard() {
    return TapAt([] {
        const auto corners = HomeMenuNode().Find(HomePlayCard(0)).Rect().GetWorldCorners();
        return glm::vec2(std::max(corners[0].x, 0.0f) + 20, (corners[0].y + corners[2].y) / 2);
    });
}

// A finger drawn steadily across most of a page turns the pager one page on (right to left, `pages`
// 1) or back (left to right, -1); a quick flick would carry it on by its speed.
inline TouchStep SwipeHomePager(std::string pagerPath, int pages) {
    auto from = std::make_shared<glm::vec2>();
    auto to = std::make_shared<glm::vec2>();
    return [pagerPath, pages, from, to](int frame) {
        constexpr int Moves = 40;
        if (frame == 0) {
            UiNode pager = HomeMenuNode().Find(pagerPath);
            const auto corners = pager.Find("Viewport/Content")
                                     .Object()
                                     ->transform.Children()[0]
                                     ->Owner()
                                     .GetComponent<RectTransform>()
                                     ->GetWorldCorners();
            const float cardPixels = corners[2].x - corners[0].x;
            const float page = ScrollRectAdjust::PageWidth * cardPixels / 560.0f;
            *from = CentreOf(pager) + glm::vec2(0.4f * page * static_cast<float>(pages), 0);
            *to = *from - glm::vec2(0.8f * page * static_cast<float>(pages), 0);
            Input::InjectTouch(0, TouchPhase::BEGAN, *from);
        } else if (frame <= Moves) {
            Input::InjectTouch(0, TouchPhase::MOVED, glm::mix(*from, *to, float(frame) / Moves));
        } else if (frame == Moves + 1) {
            Input::InjectTouch(0, TouchPhase::ENDED, *to);
        }
        return frame >= Moves + 90;
    };
}

inline TouchStep SwipeHomePagerOn(std::string pagerPath) { return SwipeHomePager(std::move(pagerPath), 1); }
inline TouchStep SwipeHomePagerBack(std::string pagerPath) { return SwipeHomePager(std::move(pagerPath), -1); }

// Runs the game and, once the home menu has stood for half a second, plays `steps` in order; the
// steps that were never reached are returned.
inline size_t PlayFromHome(const CommandLine& options, std::deque<TouchStep> steps) {
    int homeFrames = 0;
    TouchScript script(std::move(steps));
    RunGame(options, [&] {
        if (homeFrames < 30) {
            if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid())
                ++homeFrames;
            return true;
        }
        return script.Frame();
    });
    return script.Remaining();
}
