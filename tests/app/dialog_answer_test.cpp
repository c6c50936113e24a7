// The real game started headless to its home scene, where a confirmation dialog is answered by
// pointer events alone, as a player's finger would.
#include "app/game_app.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/installed_game.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DialogAnswerTest = InstalledGameTest;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300, 260)
// give (200, 230).
glm::vec2 CentreOf(GameObject* dialog, std::string_view path) {
    const auto corners = UiNode(dialog).Find(path).Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

TEST_F(DialogAnswerTest, TappingYesOnTheHomeScenesConfirmationRunsItsActionsAndClosesIt) {
    int homeFrames = 0, yes = 0, shownAt = 0;
    bool closed = false;
    glm::vec2 confirm{0};
    auto script = [&] {
        // Returning true keeps the game running. Frames before the home scene and its dialog
        // manager exist are not counted, so the timings below do not depend on how long the
        // start-up takes.
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::HomeScene) return true;
        DialogManager* manager = DialogManager::Find();
        if (!manager) return true;
        ++homeFrames;
        if (homeFrames == 30) {
            // Shown at home frame 30, the dialog is pressed at 60, released at 61 and checked at
            // 70.
            manager->ShowSimpleConfirmationDialog("RESET THE TRAINING HILL?", true, {[&] { ++yes; }});
            shownAt = homeFrames;
        } else if (shownAt && homeFrames == shownAt + 30) {
            // Measured only now, after the dialog has had 30 frames to settle, and kept so that
            // the release lands on the same point as the press.
            confirm = CentreOf(manager->pendingDialog.Get(), "DialogPanel/ConfirmationDialog/Objects/ButtonConfirm");
            Input::InjectTouch(0, TouchPhase::BEGAN, confirm);
        } else if (shownAt && homeFrames == shownAt + 31) {
            Input::InjectTouch(0, TouchPhase::ENDED, confirm);
        } else if (shownAt && homeFrames == shownAt + 40) {
            closed = !manager->pendingDialog.Get();
            return false;
        }
        return true;
    };
    ASSERT_EQ(RunGame(options, script), 0);
    // Tells a home scene that never came from a tap that had no effect.
    ASSERT_GT(shownAt, 0) << "the home scene was not reached";
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(closed);
}

}  // namespace
