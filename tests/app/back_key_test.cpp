// The back key (Escape on a desktop) in the real game started headless: it closes what is open in
// the scene first, leaves the play scene for the home scene, and on the home scene quits only
// when pressed twice within 2 s.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/game_run_fixture.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"
#include "ui/tutorial/hints_manager.h"
#include "ui/windows/custom_window.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BackKeyTest = GameRunTest;

int Scene() { return SceneManager::GetActiveScene().BuildIndex(); }

// Presses Escape on frame `at` and lets it go on the next.
void Press(int frame, int at) {
    if (frame == at) Input::InjectKey(KeyCode::ESCAPE, true);
    if (frame == at + 1) Input::InjectKey(KeyCode::ESCAPE, false);
}

int OpenWindows() {
    int open = 0;
    for (GameObject* root : GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag, true))
        open += root->IsDestroyRequested() ? 0 : 1;
    return open;
}

std::string LabelText(std::string_view path) {
    GameObject* label = GameObject::Find(path);
    return label ? label->GetComponent<Text>()->GetText() : "";
}

std::string BannerText() { return LabelText("CanvasHome/BannerArea/Holder/Banner/InformationDialog/Objects/Text"); }

TEST_F(BackKeyTest, InThePlaySceneItCancelsTheDialogFirstThenGoesHome) {
    int playFrames = 0, homeFrames = 0;
    bool cancelled = false;
    auto script = [&] {
        if (Scene() == ScenesNumeration::PlayScene) {
            ++playFrames;
            if (playFrames == 60) DialogManager::Find()->ShowSimpleConfirmationDialog("LEAVE THE JUMP?", true, {});
            Press(playFrames, 70);
            if (playFrames == 75)
                cancelled = DialogManager::Find()->PendingPanel()->result == ConfirmationDialog::CANCEL;
            Press(playFrames, 120);
        }
        if (Scene() == ScenesNumeration::HomeScene) ++homeFrames;
        return homeFrames < 30;
    };
    RunGame(options, script);
    EXPECT_TRUE(cancelled);
    EXPECT_GE(playFrames, 120);
    EXPECT_EQ(homeFrames, 30) << "the play scene did not go home";
}

TEST_F(BackKeyTest, OnTheHomeSceneItClosesAWindowThenQuitsOnlyOnASecondPressWithinTwoSeconds) {
    SkipTutorial();
    options.log = true;
    int homeFrames = 0, windowsAfterPress = -1, hintsBeforeQuit = 0;
    std::string banner, version;
    auto script = [&] {
        if (Scene() != ScenesNumeration::HomeScene) return true;
        ++homeFrames;
        if (homeFrames == 30)
            CustomWindowEmptyCleanManager::InstantiateWindowWith(nullptr, {}, "HELP", "", {}, {}, false, {}, {});
        Press(homeFrames, 40);
        if (homeFrames == 60) windowsAfterPress = OpenWindows();
        // The game runs offline, so the home scene's banner tells what offline play cannot do.
        if (homeFrames == 100) {
            banner = BannerText();
            version = LabelText("CanvasHome/TitleBlock/Version");
        }
        // The first press on a bare home scene only warns; 2.5 s later the window has closed again.
        Press(homeFrames, 80);
        Press(homeFrames, 80 + 150);
        Press(homeFrames, 80 + 150 + 60);
        // Each warning shows the hint line over the menu.
        if (homeFrames == 80 + 5 || homeFrames == 80 + 150 + 5) {
            GameObject* rewind = GameObject::Find(HintsManager::RewindName);
            if (rewind && rewind->transform.LocalScale().x > 0 &&
                LabelText("Hints/CanvasHints/Rewind/HintEscape") == GesturesControl::ExitHint)
                ++hintsBeforeQuit;
        }
        return homeFrames < 600;
    };
    ASSERT_EQ(RunGame(options, script), 0);
    EXPECT_EQ(windowsAfterPress, 0);
    EXPECT_EQ(banner.substr(0, 12), "OFFLINE MODE");
    EXPECT_EQ(version.substr(0, 6), "beta-v");
    EXPECT_EQ(hintsBeforeQuit, 2);
    EXPECT_LT(homeFrames, 80 + 150 + 60 + 5) << "the second press within 2 s did not quit";
}

}  // namespace
