/*
 * Checks how a game is started, switched and ended, which hills and conditions it gets, and what
 * the modes answer to the questions the rest of the game asks. The running game and its conditions
 * are static members of GameModeManager, so they outlive a test and the fixture ends any earlier
 * game first. A successful start replaces them; a start without hills throws NoHillsPicked and
 * leaves the empty game of mode NONE. Season lists go through the GameDataManager singleton, which
 * keeps them in the store under one of two keys.
 */
#include "foundation/games/game_mode_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/file/hills_data.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/game_meta_data.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace {

class GameModeTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // Leaves a model of mode NONE rather than a null pointer, which is the starting point the
        // tests of the empty game rely on.
        GameModeManager::EndGame();
    }
    // The built-in venues copied into the hill store, as the start-up chain does.
    void RefreshBuiltInVenues() {
        // The copying goes on over engine frames, so the helper runs the engine until it reports
        // the end, with 2000 as the limit. A failed ASSERT leaves only this helper, not the test
        // that called it.
        GameObject* host = GameObject::Create("Host");
        HillsData::VerifyDataIntegration(*host->AddComponent<Marker>());
        ASSERT_TRUE(engine->RunUntil([] { return !BuiltInHillsRefresh::IsRunning(); }, 2000));
    }
    // Has no behaviour; it only gives the host a component to hand over.
    struct Marker : Component {};
};

TEST_F(GameModeTest, ATournamentDrawsFiveDistinctBuiltInHillsEachTime) {
    RefreshBuiltInVenues();
    // The second start comes while the first game is still set, so the draw must also work over an
    // existing game.
    for (int start = 0; start < 2; ++start) {
        GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
        const GameModel& game = *GameModeManager::GameModel;
        ASSERT_EQ(game.GetHills().size(), 5u);
        // A repeated hill collapses in the set: five hills with one pair drawn twice would leave a
        // size of 4. Two hills of one venue still count as distinct, because HID is part of the
        // pair.
        std::set<std::pair<int, int>> distinct;
        for (const HillData& hill : game.GetHills()) {
            EXPECT_EQ(hill.hill_type, DataModel::HillType::BUILT_IN);
            distinct.insert({hill.CID, hill.HID});
        }
        EXPECT_EQ(distinct.size(), 5u);
        ASSERT_TRUE(game.match);
        EXPECT_EQ(game.match->ID, 0);
        EXPECT_EQ(game.match->GetHillsCount(), 5);
        // The match keeps its own list of picks beside the game's hills; comparing the middle
        // entry checks that both have the same order.
        EXPECT_EQ(game.match->HillsSelected[2],
                  HillPick(DataModel::HillType::BUILT_IN, game.GetHills()[2].CID, game.GetHills()[2].HID));
        EXPECT_GT(game.match->GetPlayersCount(), 0);
        const GameData& prefs = *GameModeManager::GamePrefs;
        // The start was given no conditions, so they are drawn and only their ranges can be
        // checked, both ends included.
        EXPECT_GE(prefs.initialWindAngle, 0);
        EXPECT_LE(prefs.initialWindAngle, 360);
        EXPECT_GE(prefs.initialWindStrength, 0);
        EXPECT_LE(prefs.initialWindStrength, 2.5f);
        EXPECT_FALSE(prefs.windLock);
        EXPECT_GE(prefs.seed, 0);
        EXPECT_LE(prefs.seed, 1999999);
        EXPECT_GE(prefs.currentColors, 0);
        EXPECT_LE(prefs.currentColors, 18);
    }
    // After two draws there is still one candidate per venue, so a draw must not use up the list
    // for the next game.
    EXPECT_EQ(GameModeManager::validChoicesC.size(), static_cast<size_t>(GameMetaData::complexes_count));
}

TEST_F(GameModeTest, ASeasonWithoutUsableHillsLeavesTheEmptyGame) {
    EXPECT_THROW(GameModeManager::StartGame(GameMode::SEASON, DataModel::HillType::BUILT_IN, -1, 0), NoHillsPicked);
    // The failed start must leave nothing half built: no match and no conditions.
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::NONE);
    EXPECT_FALSE(GameModeManager::GameModel->match);
    EXPECT_FALSE(GameModeManager::GamePrefs);

    // An entry of a venue that is not stored (so not enabled) is dropped.
    HillMiniData missing(9999);
    missing.pick = HillPick(DataModel::HillType::BUILT_IN, 9999, 0);
    // The flag picks the list: false is the season's, stored under SEASONLIST, and true is the one
    // under TCLIST.
    GameDataManager::Instance().SaveList(false, {missing});
    // Shows that the list was written, so the empty result of the next load comes from dropping
    // the entry and not from a failed save.
    EXPECT_TRUE(store->GetString("SEASONLIST").find("\"items\"") != std::string::npos);
    EXPECT_TRUE(GameDataManager::Instance().LoadList(false).empty());
    EXPECT_THROW(GameModeManager::StartGame(GameMode::SEASON, DataModel::HillType::BUILT_IN, -1, 0), NoHillsPicked);
}

TEST_F(GameModeTest, ANetworkStartWaitsForTheServersHills) {
    // Unlike a season, a duel may start with no hills and must not throw. The match exists at
    // once, but GetCurrentHill stays null until hills arrive, so callers have to check it.
    GameModeManager::StartGame(GameMode::DUEL, DataModel::HillType::BUILT_IN, -1, 0);
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::DUEL);
    EXPECT_TRUE(GameModeManager::GameModel->GetHills().empty());
    EXPECT_EQ(GameModeManager::GameModel->match->ID, 0);
    EXPECT_EQ(GameModeManager::GameModel->GetCurrentHill(), nullptr);
}

TEST_F(GameModeTest, SwitchingTheEmptyGameHasNoHillsToCarry) {
    EXPECT_THROW(GameModeManager::SwitchGameMode(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR),
                 NoHillsPicked);
    // With no model at all the switch does nothing, while the empty game above makes it throw.
    GameModeManager::GameModel.reset();
    GameModeManager::SwitchGameMode(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR);
    EXPECT_FALSE(GameModeManager::GameModel);
}

TEST_F(GameModeTest, SwitchingKeepsTheHillsAndTheCreatorsLastModel) {
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::CREATOR, 3, 1, 1.28f)};
    GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, -1, 0, &hills);
    // Changes the model to CREATOR_2D and remembers it in last_HC_model. Testing then uses FULL_3D
    // whatever was remembered, and the return to CREATOR_MODE brings the 2D model back.
    GameModeManager::ChangeHillModelType();
    EXPECT_EQ(GameModeManager::last_HC_model, HillModel::CREATOR_2D);
    GameModeManager::SwitchGameMode(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR);
    EXPECT_EQ(GameModeManager::GameModel->model_type, HillModel::FULL_3D);
    GameModeManager::SwitchGameMode(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR);
    EXPECT_EQ(GameModeManager::GameModel->model_type, HillModel::CREATOR_2D);
    ASSERT_EQ(GameModeManager::GameModel->GetHills().size(), 1u);
    EXPECT_EQ(GameModeManager::GameModel->GetHills()[0].CID, 3);
    // This member is static too; putting it back keeps the 2D choice from carrying over into later
    // tests.
    GameModeManager::last_HC_model = HillModel::FULL_3D;
}

TEST_F(GameModeTest, ModePredicates) {
    struct Case {
        GameMode mode;
        bool single, official, online, coins, firstOnly;
    };
    // GameMode::ONLINE counts as a single mode here and not as an online one; DUEL and
    // WORLD_CUP_ONLINE are the online rows. NONE answers false throughout. CHALLENGE and TC are
    // single modes that still go past the first series.
    const Case cases[] = {
        {GameMode::NONE, false, false, false, false, false},
        {GameMode::TRAINING, true, false, false, false, true},
        {GameMode::TOURNAMENT, false, true, false, true, false},
        {GameMode::SEASON, false, true, false, true, false},
        {GameMode::CHALLENGE, true, false, false, false, false},
        {GameMode::CREATOR_MODE, true, false, false, false, true},
        {GameMode::CREATOR_TESTING, true, false, false, false, true},
        {GameMode::ONLINE, true, false, false, false, true},
        {GameMode::DUEL, false, true, true, false, false},
        {GameMode::WORLD_CUP_ONLINE, false, true, true, false, false},
        {GameMode::TC, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto game = GameModel::Create(c.mode, nullptr, std::nullopt);
        EXPECT_EQ(game->IsSingleGameMode(), c.single) << GameModeName(c.mode);
        EXPECT_EQ(game->IsGameModeOfficial(), c.official) << GameModeName(c.mode);
        EXPECT_EQ(game->IsOnlineMode(), c.online) << GameModeName(c.mode);
        // The exact opposite of the online column: a game led by the server may not move its match
        // on by itself.
        EXPECT_EQ(game->CanAdvanceMatchState(), !c.online) << GameModeName(c.mode);
        EXPECT_EQ(game->IsGameModeWithCoinRewards(), c.coins) << GameModeName(c.mode);
        EXPECT_EQ(game->OnlyFirstSeries(), c.firstOnly) << GameModeName(c.mode);
    }
    auto cup = GameModel::Create(GameMode::TC, nullptr, std::nullopt);
    // The trial flag sits on the match, so OnlyFirstSeries can change for a TC game without a
    // change of mode.
    cup->match->isTrial = true;
    EXPECT_TRUE(cup->OnlyFirstSeries());
    EXPECT_TRUE(GameModel::Create(GameMode::DUEL, nullptr, std::nullopt)->IsGameModeWithSimulation());
    EXPECT_FALSE(GameModel::Create(GameMode::WORLD_CUP_ONLINE, nullptr, std::nullopt)->IsGameModeWithSimulation());
    // The empty builder is enough to make the scene loadable. The frame after LoadScene lets it
    // become the active scene before the training game is asked.
    SceneManager::Register(ScenesNumeration::CreatorScene, "CreatorScene", [](Scene&) {});
    SceneManager::LoadScene(ScenesNumeration::CreatorScene);
    engine->RunFrame();
    EXPECT_TRUE(GameModel::Create(GameMode::TRAINING, nullptr, std::nullopt)->IsGameModeWithSimulation());
}

TEST_F(GameModeTest, OnlyAConfirmedTrainingAttemptMayBeatARecord) {
    auto training = GameModel::Create(GameMode::TRAINING, nullptr, std::nullopt);
    EXPECT_FALSE(training->CanBeatRecord());
    training->SetCanBeatRecord(true);
    EXPECT_TRUE(training->CanBeatRecord());
    training->gameType = GameMode::TOURNAMENT;
    EXPECT_FALSE(training->CanBeatRecord());
    training->gameType = GameMode::TRAINING;
    // Going back to TRAINING does not bring the permission back: once the game was asked under
    // another mode, the earlier confirmation no longer counts.
    EXPECT_FALSE(training->CanBeatRecord());
}

TEST_F(GameModeTest, ConditionsAndTheirWind) {
    // INT_MIN asks for a drawn seed. Zero is an ordinary seed and is kept, as the second call
    // shows.
    GameModeManager::SetGameVariables(90, 2, true, INT_MIN, nullptr);
    const GameData& drawn = *GameModeManager::GamePrefs;
    EXPECT_GE(drawn.seed, 0);
    EXPECT_LE(drawn.seed, 1999999);
    EXPECT_EQ(drawn.GetWindLock(), LockWindState::LOCK);
    // The angle is in degrees: 90 at strength 2 gives (2 cos 90, 2 sin 90) = (0, 2). The float
    // cosine is not exactly zero, hence the tolerance.
    EXPECT_NEAR(drawn.GetWindVector().x, 0, 1e-5);
    EXPECT_NEAR(drawn.GetWindVector().y, 2, 1e-5);
    SnowConditions snow(0.5f, 0.2f, 0.3f);
    GameModeManager::SetGameVariables(0, 0, false, 0, &snow);
    EXPECT_EQ(GameModeManager::GamePrefs->seed, 0);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->snowConditions.size, 0.2f);
    EXPECT_EQ(GameModeManager::GamePrefs->GetWindVector(), glm::vec2(0, 0));
    GameModeManager::EndGame();
    EXPECT_FALSE(GameModeManager::GamePrefs);
}

TEST_F(GameModeTest, LeavingTheSeasonScreenStoresTheEditedListUnderItsKey) {
    GameDataManager& gdm = GameDataManager::Instance();
    // Loading with true also records in asTC which list is being edited, and that decides the key
    // used on leaving.
    gdm.LoadList(true);
    HillMiniData entry(4);
    entry.pick = HillPick(DataModel::HillType::BUILT_IN, 4, 0);
    gdm.tcHillList = {entry};
    // Leaving any other scene, such as the settings, must not save the list or forget which one is
    // edited.
    gdm.CallOnSceneQuit(ScenesNumeration::SettingsScene);
    EXPECT_FALSE(store->HasKey("TCLIST"));
    gdm.CallOnSceneQuit(ScenesNumeration::SeasonConfigurationScene);
    EXPECT_TRUE(store->HasKey("TCLIST"));
    EXPECT_FALSE(store->HasKey("SEASONLIST"));
    EXPECT_FALSE(gdm.asTC.has_value());
    // Since asTC was cleared by the save, a second quit has no list to store; deleting the key
    // first makes an unwanted write visible.
    store->DeleteKey("TCLIST");
    gdm.CallOnSceneQuit(ScenesNumeration::SeasonConfigurationScene);
    EXPECT_FALSE(store->HasKey("TCLIST"));
}

}  // namespace
