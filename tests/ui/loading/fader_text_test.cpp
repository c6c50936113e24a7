// Where the fade's texts go: sized by the screen's width, the landscape block 75 px higher; and
// what they say of the game ahead in each kind of game.
#include "ui/loading/fader_text.h"

#include "foundation/games/game_mode_manager.h"
#include "tests/support/recorded_hill.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(FaderTextLayout, SizesByWidthAndLiftsTheLandscapeBlock) {
    FaderText text;
    text.title = "SEASON";
    text.LocalRecord = "LOCAL BEST: 98.50 m";
    float x = 0;
    const auto portrait = text.Lines(1080, 1920, x);
    // c = int(1080 / 1440 x 200) = 150; e = 150 / 130.
    EXPECT_EQ(portrait[0].size, 150);
    EXPECT_EQ(portrait[1].size, 50);
    EXPECT_EQ(x, 490);
    const float y0 = 1920 / 2 - 1920 * 2 / 32;
    EXPECT_NEAR(portrait[0].top, y0 - 50 * 150 / 130.0f, 1e-3f);
    // Without a global record the local one takes its row.
    EXPECT_NEAR(portrait[3].top, y0 + 200 * 150 / 130.0f, 1e-3f);
    EXPECT_EQ(portrait.size(), 4u);
    const auto landscape = text.Lines(2160, 1920, x);
    const float e = static_cast<int>(2160 / 1440.0f * 200) / 130.0f / 1.15f;
    EXPECT_NEAR(landscape[0].top, y0 - 75 - 50 * e, 1e-3f);
    text.GlobalRecord = "GLOBAL BEST: 101.00 m";
    EXPECT_EQ(text.Lines(1080, 1920, x).size(), 5u);
}

using FaderTextOfTheGame = StoreTest;

TEST_F(FaderTextOfTheGame, NamesTheHillOrTheSpecialModeAndTheRecords) {
    StoreSanktWendelRecords();
    std::vector<HillData> hills{SanktWendel()};
    struct Case {
        std::optional<GameMode> mode;  // none: no game at all
        const char *title, *title2, *global, *local, *holder;
    };
    const Case cases[] = {
        {GameMode::TRAINING, "SANKT WENDEL", "", "GLOBAL BEST: KAROLINA NOWAK (101.50 m)", "LOCAL BEST: ADA (96.25 m)",
         "KAROLINA NOWAK"},
        {GameMode::CHALLENGE, "WEEKLY CHALLENGE", "SANKT WENDEL", "", "", ""},
        {std::nullopt, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        GameModeManager::GameModel = c.mode ? GameModel::Create(*c.mode, &hills, std::nullopt) : nullptr;
        FaderText text;
        text.SetTextsOfTheCurrentGame("CUP");
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.title2, c.title2);
        EXPECT_EQ(text.titleDescription, c.mode ? "HS98   K90" : "");
        EXPECT_EQ(text.GlobalRecord, c.global);
        EXPECT_EQ(text.LocalRecord, c.local);
        EXPECT_EQ(text.GlobalRecordName, c.holder);
        EXPECT_EQ(text.alternativeTitle, "CUP") << "kept, never drawn";
    }
    GameModeManager::GameModel = nullptr;
}

}  // namespace
