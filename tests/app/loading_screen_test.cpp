// The loading screens of the real game started headless: the start-up canvas counts the built-in
// venues as they are checked, and a training jump started from the home menu by taps (the training
// card, the first hill of the levels screen's grid) is covered by the card of the hill being loaded.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/canvas_init_manager.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"

#include <gtest/gtest.h>

#include <deque>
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
    std::deque<TouchStep> steps{TapTrainingCard()};
    for (TouchStep& step : PickHill(HillPick(DataModel::HillType::BUILT_IN, 0, 0))) steps.push_back(std::move(step));
    TouchScript toJump(std::move(steps));
    auto script = [&] {
        countProgress();
        if (GameObject* screen = GameObject::Find("CanvasLoadingScreen")) {
            hillName = LabelOf(screen, "View/HillPickNew/Content/HillName");
            size = LabelOf(screen, "View/HillPickNew/Content/HS");
        }
        if (homeFrames < 20) {
            if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid())
                ++homeFrames;
        } else {
            toJump.Frame();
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
