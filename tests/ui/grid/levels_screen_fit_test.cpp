// The training screen turned with the screen: opened anew in the other orientation's columns,
// once, and back again.
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "tests/support/store_fixture.h"
#include "ui/grid/levels_screen.h"

#include <gtest/gtest.h>

namespace {

using LevelsScreenFitTest = EngineStoreTest;

TEST_F(LevelsScreenFitTest, TurningTheScreenLaysTheGridOutInTheOtherOrientation) {
    UiModule::Get();
    Screen::SetSize(1080, 1920);
    LevelsScreen::Build();
    engine->RunFrames(2);
    // Looks the canvas up afresh on each call, since a turn replaces the screen and an older node
    // would point at the former one. Exactly one canvas may exist, so a screen left behind by the
    // turn fails here.
    const auto grid = [] {
        const auto canvases = GameObject::FindObjectsOfType<CanvasScaler>();
        EXPECT_EQ(canvases.size(), 1u);
        UiNode canvas(&canvases.at(0)->GetGameObject());
        EXPECT_EQ(canvas.Object()->Name(), LevelsScreen::CanvasName);
        return std::pair(canvases.at(0)->referenceResolution,
                         canvas.Find(LevelsScreen::GridPath).Get<GridLayoutGroup>()->constraintCount);
    };
    // The pair is the canvas's reference size and the grid's column count: two columns upright,
    // three lying down. Turning back must give the first pair again, so nothing of the wide layout
    // may stay.
    EXPECT_EQ(grid(), std::pair(glm::vec2(1080, 1920), 2));
    Screen::SetSize(1920, 1080);
    engine->RunFrames(3);
    EXPECT_EQ(grid(), std::pair(glm::vec2(1920, 1080), 3));
    Screen::SetSize(1080, 1920);
    engine->RunFrames(3);
    EXPECT_EQ(grid(), std::pair(glm::vec2(1080, 1920), 2));
}

}  // namespace
