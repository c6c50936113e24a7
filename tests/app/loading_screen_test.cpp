// The loading screens of the real game started headless: the start-up canvas counts the built-in
// venues as they are checked, and a training jump started from the home scene is covered by the
// card of the hill being loaded.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/canvas_init_manager.h"
#include "tests/support/game_run_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using LoadingScreenTest = GameRunTest;

std::string LabelOf(GameObject* root, std::string_view path) {
    GameObject* part = root ? root->FindChild(path) : nullptr;
    Text* label = part ? part->GetComponent<Text>() : nullptr;
    return label ? label->GetText() : "";
}

TEST_F(LoadingScreenTest, StartUpCountsTheVenuesAndAJumpShowsItsHillCard) {
    std::set<std::string> counts;
    int homeFrames = 0;
    std::string hillName, size;
    auto countProgress = [&] {
        if (CanvasInitManager* canvas = CanvasInitManager::Find())
            if (Text* count = canvas->desc1.Get(); count && !count->GetText().empty()) counts.insert(count->GetText());
        return true;
    };
    auto script = [&] {
        countProgress();
        if (GameObject* screen = GameObject::Find("CanvasLoadingScreen")) {
            hillName = LabelOf(screen, "View/HillPickNew/Content/HillName");
            size = LabelOf(screen, "View/HillPickNew/Content/HS");
        }
        if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && ++homeFrames == 20) {
            GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, 0, 0);
            ManageLevel::Find()->LoadGameSceneProperties();
        }
        return SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene || hillName.empty();
    };
    // The first start plays the tutorial and checks the venues; the second reaches the home scene.
    SkipTutorial(countProgress);
    EXPECT_GE(counts.size(), 2u) << "the start-up canvas did not count the venues";
    EXPECT_TRUE(counts.count("[0/29]") || counts.count("[1/29]")) << (counts.empty() ? std::string() : *counts.begin());
    ASSERT_EQ(RunGame(options, script), 0);
    EXPECT_EQ(hillName, "SANKT WENDEL");
    EXPECT_EQ(size, "HS98");
}

}  // namespace
