// The loading screen's hill card by game and records, the neutral card without a hill, and the
// start-up progress texts.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/record_data.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"
#include "tests/support/recorded_hill.h"
#include "tests/support/store_fixture.h"
#include "ui/loading/loading_progress.h"
#include "ui/loading/loading_screen_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds counts to LoadingProgress::Texts and compares both returned strings, then builds the
// loading screen from global state and reads its labels back by path. The screen tests share the
// current game in GameModeManager and the records set through GlobalVariables, so Play and the
// record setters come before Build. Label then searches the screen that the last Build stored.
TEST(LoadingProgress, ShowsThePercentUntilDoneAndZeroUntilTheTotalIsKnown) {
    struct Case {
        int done, all;
        const char *percent, *count;
    };
    // 199 / 200 = 99.5 %, which rounds half to even to 100: cleared.
    const Case cases[] = {
        {0, 0, "0 %", ""},  {5, 0, "0 %", ""},       {0, 29, "0 %", "[0/29]"}, {198, 200, "99 %", "[198/200]"},
        {199, 200, "", ""}, {1, 8, "12 %", "[1/8]"}, {29, 29, "", ""}};
    // A total of 0 means it is not known yet, so 5 of 0 still gives 0 % and no count. 1 of 8 is
    // 12.5 %, a tie that goes to the even 12.
    for (const Case& c : cases) {
        const auto [percent, count] = LoadingProgress::Texts(c.done, c.all);
        EXPECT_EQ(percent, c.percent) << c.done << "/" << c.all;
        EXPECT_EQ(count, c.count) << c.done << "/" << c.all;
    }
}

class LoadingPanelTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        UiModule::Get();
        hill = SanktWendel();
    }
    // The list ends with this call, so the model must not need its address once it is created.
    void Play(GameMode mode) {
        std::vector<HillData> hills{hill};
        GameModeManager::GameModel = GameModel::Create(mode, &hills, std::nullopt);
    }
    // A path that finds no object gives a visible marker, so a mistyped path cannot pass where an
    // empty label is expected.
    std::string Label(std::string_view path) {
        GameObject* part = screen->FindChild(path);
        return part ? part->GetComponent<Text>()->GetText() : "<missing>";
    }
    std::string Content(std::string_view name) { return Label("View/HillPickNew/Content/" + std::string(name)); }
    void Build() { screen = BuildLoadingScreen(nullptr); }

    HillData hill;
    GameObject* screen = nullptr;
};

TEST_F(LoadingPanelTest, WithoutAGameTheCardIsNeutral) {
    Build();
    EXPECT_EQ(Label("View/Title"), "LOADING...");
    EXPECT_EQ(Content("HS"), "");
    EXPECT_EQ(Content("KP"), "");
    EXPECT_EQ(screen->FindChild("View/HillPickNew/Content/NationView/NationValue")->transform.LocalScale().x, 0);
}

TEST_F(LoadingPanelTest, ABuiltInHillShowsOnlyRecordsLongerThanOneMetre) {
    // Exactly 1 metre is the edge case: it counts as no record, so the C1 caption stays empty
    // while the 130.5 m one is shown.
    GlobalVariables::SetHillGlobalRecord(DataModel::HillType::BUILT_IN, 0, 0, "NOBODY", 1.0f);
    ProfileLoaded::SJP_default.MSP.name = "ADA";
    RecordData mine;
    mine.distance = 130.5f;
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, 0, 0, mine);
    Play(GameMode::TRAINING);
    Build();
    EXPECT_EQ(Content("HillName"), "SANKT WENDEL");
    EXPECT_EQ(Content("HS"), "HS98");
    EXPECT_EQ(Content("KP"), "K90");
    EXPECT_EQ(Label("View/MoreInfo/Content/C1/f1"), "");
    EXPECT_EQ(Label("View/MoreInfo/Content/C2/f1"), "LOCAL BEST:");
    EXPECT_EQ(Label("View/MoreInfo/Content/C2/f1d"), "ADA (130.50 m)");
    EXPECT_EQ(screen->FindChild("View/HillPickNew/Picker")->transform.LocalScale().x, 0);
}

TEST_F(LoadingPanelTest, SpecialModesTakeATitleAndNoRecords) {
    // The record is there in each round, so an empty C1 text comes from the mode; TRAINING is the
    // control that shows it.
    GlobalVariables::SetHillGlobalRecord(DataModel::HillType::BUILT_IN, 0, 0, "EVA", 140.0f);
    for (const auto& [mode, title] : std::vector<std::pair<GameMode, std::string>>{
             {GameMode::CHALLENGE, "WEEKLY CHALLENGE"}, {GameMode::TC, "TOURNAMENT"}, {GameMode::TRAINING, ""}}) {
        Play(mode);
        Build();
        EXPECT_EQ(Label("View/Title"), title);
        EXPECT_EQ(Label("View/MoreInfo/Content/C1/f1d"), mode == GameMode::TRAINING ? "EVA (140.00 m)" : "");
        // The next Build overwrites the pointer, so this screen has to go first or it stays in the
        // scene.
        Destroy(screen);
    }
}

}  // namespace
