// The loading screens of the real game started headless: the start-up canvas counts the built-in
// venues as they are checked, and a training jump started from the home scene is covered by the
// card of the hill being loaded.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/canvas_init_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace {

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("skijump-loading-" + std::to_string(std::random_device{}()));
        options.dataDir = folder.string();
        options.headless = true;
        options.frames = 1500;
    }
    void TearDown() override {
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }

    CommandLine options;
    std::filesystem::path folder;
};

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
    // The first start plays the tutorial; the second reaches the home scene.
    options.frames = 600;
    ASSERT_EQ(RunGame(options, countProgress), 0);
    EXPECT_GE(counts.size(), 2u) << "the start-up canvas did not count the venues";
    EXPECT_TRUE(counts.count("[0/29]") || counts.count("[1/29]")) << *counts.begin();
    ResetProcessState();
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
    }
    options.frames = 1500;
    ASSERT_EQ(RunGame(options, script), 0);
    EXPECT_EQ(hillName, "SANKT WENDEL");
    EXPECT_EQ(size, "HS98");
}

}  // namespace
