// Tournaments and seasons run to their end through the real competition loop with the computer
// field of the built-in competitor list: the app's competition hooks generate the field and the
// computer jumps and rate the player's jump, which a double of the attempt hands over at once.
#include "app/scenes/scene_builders.h"
#include "competition/control/opponents_data.h"
#include "competition/control/result_manager.h"
#include "competition/control/scores_generator.h"
#include "competition/lists/competitor_lists.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/timing/extensions.h"
#include "hill/file/hills_data.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/game_meta_data.h"
#include "hill/venue/hill_opened.h"
#include "jumper/control/jump_report.h"
#include "tests/support/loop_scenes.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using State = MatchState::State;
using PState = PlayerState::State;

class TournamentTest : public LoopSceneTest {
protected:
    void SetUp() override {
        LoopSceneTest::SetUp();
        HillOpened::current_complex = HillComplexData(true, DataModel::HillType::BUILT_IN, 10, 1.28f);
        RegisterLoopScenes({3, 4, 5});
        Extensions& extensions = CreatePersistentExtensions();
        // The built-in venues copied into the hill store, as the start-up chain does.
        HillsData::VerifyDataIntegration(extensions);
        ASSERT_TRUE(engine->RunUntil([] { return !BuiltInHillsRefresh::IsRunning(); }, 2000));
        RegisterPersistentTemplates();
        InstallCompetitionHooks();
        // What start-up and the home scene leave: the built-in list and the own profile.
        OpponentsData::CreateDefaultList();
        ProfileLoaded::CheckAndLoadDefaultProfile();
        ProfileLoaded::SJP_default.MSP.name = "ME";
        ProfileLoaded::SaveSkiJumper(ProfileLoaded::SJP_default, 0, 0);
        OpponentsData::CheckIfHasAnyListSelected();
        PlayerProperties::SetDifficulty(Difficulty::NORMAL);
        LoadScene(4);
        engine->RunFrames(60);

        CompetitionHooks& hooks = CompetitionHooks::Current();
        hooks.startAttempt = [this] {
            ++starts;
            CompetitorMember* player = OpponentsData::GetPlayer();
            const HillData* hill = GameModeManager::GameModel->GetCurrentHill();
            ASSERT_NE(player, nullptr);
            ASSERT_NE(hill, nullptr);
            // The player's jump: K + 2 m, a telemark, a steady flight.
            JumpReport report;
            report.distance = static_cast<float>(hill->construction.k_point) + 2.0f;
            report.landing = LandingType::TELEMARK;
            report.properties = JumpProperties(true, 1, 0.99f, 1, 0.995f);
            CompetitionHooks::Current().rateJump(report);
            // The jump ends: the athlete is done with the series.
            player->UpdateState(PState::ENDED);
            player->isReady = true;
            player->matchState = Match().Iterator.IsFirstSeries() ? State::AFTERSERIES1 : State::AFTERSERIES2;
        };
    }

    void Press() {
        int before = starts;
        Loop().GoNext(GameLoop::ActionLoop::NONE);
        engine->RunFrames(30);
        if (starts > before) Loop().MVCEndCall();
    }

    // Places on the current hill agree with its totals: best first, equal totals share a place.
    void ExpectPlacesFollowTheTotals(const std::string& when) {
        const int hill = Match().Iterator.HillIterator;
        std::vector<CompetitorMember*> all = Match().GetPlayers();
        for (const CompetitorMember* a : all) {
            int better = 0;
            for (const CompetitorMember* b : all)
                if (b->GetHillPoints(hill) > a->GetHillPoints(hill)) ++better;
            EXPECT_EQ(a->GetPosition(hill), better + 1) << when << ": " << a->name;
        }
    }

    // One hill from the opening of series 1 to its results; returns the match states seen.
    std::vector<State> PlayHill() {
        Loop().NewHillLoaded();
        std::vector<State> states{Match().GetMatchState()};
        for (int press = 0; press < 400 && Match().GetMatchState() != State::RESULTS; ++press) {
            const State before = Match().GetMatchState();
            Press();
            const State now = Match().GetMatchState();
            if (now != states.back()) states.push_back(now);
            if (before == State::SERIES1 && now == State::AFTERSERIES1) {
                ExpectPlacesFollowTheTotals("after series 1");
                afterSeries1.push_back(Snapshot());
            }
        }
        ExpectPlacesFollowTheTotals("after series 2");
        return states;
    }

    std::map<std::string, CompetitorResult> Snapshot() {
        std::map<std::string, CompetitorResult> results;
        for (const CompetitorMember* c : Match().GetPlayers())
            results[c->name] = c->GetResult(Match().Iterator.HillIterator);
        return results;
    }

    int starts = 0;
    std::vector<std::map<std::string, CompetitorResult>> afterSeries1;
};

TEST_F(TournamentTest, FiveHillsWithTheComputerFieldRunToTheEnd) {
    GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
    ASSERT_EQ(Match().GetHillsCount(), 5);
    // The field: the own profile and the fifty computers of the built-in list.
    ASSERT_EQ(Match().GetPlayersCount(), 51);
    int computers = 0;
    for (const CompetitorMember* c : Match().GetPlayers()) computers += c->Is(Participant::CPU) ? 1 : 0;
    EXPECT_EQ(computers, 50);
    ASSERT_NE(OpponentsData::GetPlayer(), nullptr);
    EXPECT_EQ(OpponentsData::GetPlayer()->name, "ME");
    // The control lives on the persistent scores manager object.
    ASSERT_NE(ScoresGenerator::instance.Get(), nullptr);
    GameObject* scoresManager = &ScoresGenerator::instance->GetGameObject();
    ASSERT_NE(scoresManager->GetComponent<ResultManager>(), nullptr);
    ASSERT_NE(scoresManager->GetComponent<OpponentsData>(), nullptr);

    std::vector<int> playerPlaces;
    for (int hill = 0; hill < 5; ++hill) {
        if (hill > 0) {
            RunUntilScene(5);
            ManageLevel::Find()->LoadNextHill();
            RunUntilScene(4);
        }
        ASSERT_EQ(Match().Iterator.HillIterator, hill);
        const std::vector<State> states = PlayHill();
        EXPECT_EQ(states, (std::vector<State>{State::SERIES1, State::AFTERSERIES1, State::SERIES2, State::RESULTS}))
            << "hill " << hill;
        // Everyone jumped both series: there is no cut.
        const HillData& played = *GameModeManager::GameModel->GetCurrentHill();
        const float K = static_cast<float>(played.construction.k_point);
        const float HS = static_cast<float>(played.construction.hill_size);
        std::vector<float> lengths;
        for (const CompetitorMember* c : Match().GetPlayers()) {
            const CompetitorResult r = c->GetResult(hill);
            EXPECT_GE(r.Length1, 0) << c->name << " hill " << hill;
            EXPECT_GE(r.Length2, 0) << c->name << " hill " << hill;
            EXPECT_FLOAT_EQ(r.OverallScore, r.Score1 + r.Score2) << c->name;
            if (c->Is(Participant::CPU)) {
                lengths.push_back(r.Length1);
                lengths.push_back(r.Length2);
            }
            // The first series' places and scores stayed as they were after it.
            const CompetitorResult first = afterSeries1[static_cast<size_t>(hill)].at(c->name);
            EXPECT_FLOAT_EQ(r.Length1, first.Length1) << c->name;
            EXPECT_EQ(r.Position1Series, first.Position1Series) << c->name;
        }
        // A real competition on this hill: from the fallback range, the field lands around K.
        std::sort(lengths.begin(), lengths.end());
        EXPECT_GT(lengths.back(), K) << played.construction.hill_name;
        EXPECT_LT(lengths.back(), 1.25f * HS) << played.construction.hill_name;
        EXPECT_GT(lengths[lengths.size() / 2], 0.6f * K) << played.construction.hill_name;
        // League points match the final places on the hill.
        for (const CompetitorMember* c : Match().GetPlayers())
            EXPECT_EQ(c->GetResult(hill).PointsAwarded, PrizeValues::PointsFor(c->GetPosition(hill))) << c->name;
        playerPlaces.push_back(OpponentsData::GetPlayer()->GetPosition(hill));
        // Without stored test jumps on the hill the results carry the warning.
        EXPECT_TRUE(ResultManager::simulationWarning);
    }

    EXPECT_EQ(&ScoresGenerator::instance->GetGameObject(), scoresManager);
    // The standings: the next hill would start with the weakest and end with the leader.
    std::vector<CompetitorMember*> order = Match().CompetitorsManager.GetAllPlayersList(false);
    std::sort(order.begin(), order.end(), [](const CompetitorMember* a, const CompetitorMember* b) {
        return a->startingNumber < b->startingNumber;
    });
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1]->GetOverallScore(), order[i]->GetOverallScore());

    // The coins of the five hills, then the final place's, paid once when the game ends.
    int hillCoins = 0;
    for (int p : playerPlaces) hillCoins += PrizeValues::CoinsFor(p);
    RunUntilScene(5);
    ManageLevel::Find()->LoadNextHill();
    EXPECT_TRUE(ResultManager::IsCompetitionFinished());
    const int finalPlace = OpponentsData::GetPlayerCupPosition();
    EXPECT_GE(finalPlace, 1);
    EXPECT_EQ(ResultManager::overallCoinsEarned, hillCoins + PrizeValues::CoinsForFinal(finalPlace));
    const int before = PlayerProperties::GetCoinsQuantity();
    const int earned = ResultManager::overallCoinsEarned;
    ASSERT_GT(earned, 0);
    CompetitionHooks::Current().finishCompetition(*GameModeManager::GameModel);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), before + earned);
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), earned);
    // Ending the game asks again: the coins are paid once.
    GameModeManager::EndGame();
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), before + earned);
}

// The value below which the share q of the sorted lengths lie.
float Percentile(const std::vector<float>& sorted, float q) {
    return sorted[static_cast<size_t>(std::lround(q * static_cast<float>(sorted.size() - 1)))];
}

// In calm air the built-in list's computers fly each built-in hill as a real World Cup field does,
// scaled into the hill's stored test jumps, over five draws of the first jump: each draw's winner
// lands between HS - 5 % and HS + 5 % (real winners land within HS + 8 %), the median within 8 %
// of K, most of the field between 15 % short of K and HS, and every hill has its own table. On the
// large hills (HS 110 to 159) the 10th to 90th percentile spread lies between 15 and 35 m, and of
// all their jumps under 5 % land short of 0.8 K. The smallest hill's strong test jumper lands 6 %
// short of its HS, so its winner does too: its winner is checked against K only.
TEST_F(TournamentTest, InCalmAirTheFieldFliesEachBuiltInHillAsARealFieldDoes) {
    GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
    GameModeManager::GamePrefs->initialWindAngle = 0;
    GameModeManager::GamePrefs->initialWindStrength = 0;
    std::set<std::vector<float>> tables;
    int hills = 0;
    int largeHillJumps = 0;
    int largeHillJumpsShortOfFourFifthsK = 0;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(venue);
        for (int hid : entry.HIDs) {
            venue->HID_to_play = hid;
            HillOpened::current_complex = *venue;
            const HillConstruction& c = venue->hills[static_cast<size_t>(hid)].construction;
            const float K = static_cast<float>(c.k_point), HS = static_cast<float>(c.hill_size);
            SCOPED_TRACE(c.hill_name + " K" + std::to_string(c.k_point) + " HS" + std::to_string(c.hill_size));
            std::vector<float> lengths;
            for (int draw = 0; draw < 5; ++draw) {
                // Each hill its own five seeds: with the same draws every hill's field would fail
                // alike, and the large hills' jumps would not add up to a larger sample.
                const int seed = 5 * hills + draw + 1;
                CommonFunctions::SeedRandom(seed);
                float winner = 0;
                for (CompetitorMember* cm : Match().GetPlayers()) {
                    if (!cm->Is(Participant::CPU)) continue;
                    ScoresGenerator::Generator(Match().Iterator, *cm);
                    const float length = cm->GetResult(Match().Iterator.HillIterator).Length1;
                    lengths.push_back(length);
                    winner = std::max(winner, length);
                }
                EXPECT_GE(winner, HS >= 30 ? 0.95f * HS : K) << "seed " << seed;
                EXPECT_LE(winner, 1.05f * HS) << "seed " << seed;
            }
            std::sort(lengths.begin(), lengths.end());
            const float median = Percentile(lengths, 0.5f),
                        spread = Percentile(lengths, 0.9f) - Percentile(lengths, 0.1f);
            SCOPED_TRACE("median " + std::to_string(median) + ", spread " + std::to_string(spread));
            EXPECT_FALSE(ResultManager::simulationWarning);
            EXPECT_NEAR(median, K, 0.08f * K);
            const auto within =
                std::count_if(lengths.begin(), lengths.end(), [&](float l) { return l >= 0.85f * K && l <= HS; });
            EXPECT_GT(within, static_cast<long>(lengths.size() / 2));
            if (HS >= 110 && HS < 160) {
                EXPECT_GE(spread, 15);
                EXPECT_LE(spread, 35);
                largeHillJumps += static_cast<int>(lengths.size());
                largeHillJumpsShortOfFourFifthsK += static_cast<int>(
                    std::count_if(lengths.begin(), lengths.end(), [&](float l) { return l < 0.8f * K; }));
            }
            EXPECT_TRUE(tables.insert(lengths).second) << "the same table as another hill";
            ++hills;
        }
    }
    EXPECT_EQ(hills, 36);
    EXPECT_LT(largeHillJumpsShortOfFourFifthsK, 0.05f * static_cast<float>(largeHillJumps))
        << largeHillJumpsShortOfFourFifthsK << " of " << largeHillJumps;
}

TEST_F(TournamentTest, ASeasonRunsOnTheChosenListWithLeaguePointsAndNoFinalCoins) {
    // A fixed draw: with entropy two competitors sometimes tie for a place and share its points.
    CommonFunctions::SeedRandom(11);
    // A list of the player and three computers, chosen for the season.
    SkiJumpersList list;
    list.name = "SEASON";
    list.SJP_list.push_back(ProfileLoaded::SJP_default);
    for (const char* name : {"ALPHA", "BRAVO", "CHARLIE"}) {
        SkiJumperProfile p = OpponentsData::GetDefaultProfile();
        p.MSP.name = name;
        p.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::CPU;
        list.SJP_list.push_back(p);
    }
    const int id = list.StoreMe();
    // A downloaded list's profiles are computers; slot 0 here is the player's own, made so again.
    SkiJumperProfile own = ProfileLoaded::SJP_default;
    own.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::PLAYER;
    ProfileLoaded::SaveSkiJumper(own, id, 0);
    CompetitorsListManager::SetCLISTSelected(id, true);
    // Two built-in hills as the season's stored hill list would give them.
    std::vector<HillData> hills = GameModeManager::GetRandomChoice(2);
    GameModeManager::StartGame(GameMode::SEASON, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    EXPECT_EQ(ListLoaded::listID(), id);
    ASSERT_EQ(Match().GetPlayersCount(), 4);
    for (int hill = 0; hill < 2; ++hill) {
        if (hill > 0) {
            RunUntilScene(5);
            ManageLevel::Find()->LoadNextHill();
            RunUntilScene(4);
        }
        EXPECT_EQ(PlayHill(),
                  (std::vector<State>{State::SERIES1, State::AFTERSERIES1, State::SERIES2, State::RESULTS}));
    }
    // The standings by league points: four competitors share 100 + 80 + 60 + 50 per hill.
    int points = 0;
    for (const CompetitorMember* c : Match().GetPlayers()) points += c->GetOverallPoints();
    EXPECT_EQ(points, 2 * (100 + 80 + 60 + 50));
    RunUntilScene(5);
    ManageLevel::Find()->LoadNextHill();
    EXPECT_TRUE(ResultManager::IsCompetitionFinished());
    EXPECT_EQ(ResultManager::addingCoinsForResultEarned, 0);
    // A chosen list is not the default one: no coins at all.
    EXPECT_EQ(ResultManager::overallCoinsEarned, 0);
}

TEST_F(TournamentTest, ASeasonOnAListWithoutThePlayerStillJumpsEveryComputerAndAHumanInAnySlotJumps) {
    for (bool withHuman : {false, true}) {
        SkiJumpersList list;
        list.name = withHuman ? "HUMAN IN SLOT 2" : "COMPUTERS";
        for (const char* name : {"ALPHA", "BRAVO", "CHARLIE"}) {
            SkiJumperProfile p = OpponentsData::GetDefaultProfile();
            p.MSP.name = name;
            list.SJP_list.push_back(p);
        }
        const int id = list.StoreMe();
        if (withHuman) {
            // Slot 0 stays a computer whose client id is 0, the own client id.
            SkiJumperProfile human = ProfileLoaded::SJP_default;
            human.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::PLAYER;
            ProfileLoaded::SaveSkiJumper(human, id, 2);
        }
        CompetitorsListManager::SetCLISTSelected(id, true);
        std::vector<HillData> hills = GameModeManager::GetRandomChoice(1);
        const int startsBefore = starts;
        GameModeManager::StartGame(GameMode::SEASON, DataModel::HillType::BUILT_IN, -1, 0, &hills);
        ASSERT_EQ(Match().GetPlayersCount(), 3);
        CompetitorMember* player = OpponentsData::GetPlayer();
        EXPECT_EQ(player != nullptr, withHuman);
        if (player) {
            EXPECT_EQ(player->localID, 2);
        }
        EXPECT_EQ(PlayHill(),
                  (std::vector<State>{State::SERIES1, State::AFTERSERIES1, State::SERIES2, State::RESULTS}));
        for (const CompetitorMember* c : Match().GetPlayers()) {
            EXPECT_GE(c->GetResult(0).Length1, 0) << c->name << " with a human: " << withHuman;
            EXPECT_GE(c->GetResult(0).Length2, 0) << c->name << " with a human: " << withHuman;
        }
        EXPECT_EQ(starts - startsBefore, withHuman ? 2 : 0);
        RunUntilScene(5);
        GameModeManager::EndGame();
        LoadScene(4);
    }
}

TEST_F(TournamentTest, TrainingIsThePlayerAloneAndEveryJumpIsAFreshFirstJump) {
    std::vector<HillData> hills = GameModeManager::GetRandomChoice(1);
    GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    ASSERT_EQ(Match().GetPlayersCount(), 1);
    Loop().NewHillLoaded();
    engine->RunFrames(30);
    EXPECT_EQ(starts, 1);
    Loop().MVCEndCall();
    engine->RunFrames(30);
    EXPECT_EQ(starts, 2);
    const CompetitorResult r = OpponentsData::GetPlayer()->GetResult(0);
    EXPECT_FLOAT_EQ(r.Length1, static_cast<float>(hills[0].construction.k_point) + 2.0f);
    EXPECT_FLOAT_EQ(r.Length2, -1);
    EXPECT_GT(r.Score1, 0);
}

TEST_F(TournamentTest, AScriptedSourceMakesTheComputerJumpsRepeat) {
    auto run = [this] {
        // Every draw at the middle of its range.
        ScoresGenerator::draw = [](float a, float b) { return 0.5f * (a + b); };
        GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
        Loop().NewHillLoaded();
        Press();  // the player's jump, after which series 1 of the computers is generated
        std::vector<float> lengths;
        for (const CompetitorMember* c : Match().GetPlayers())
            if (c->Is(Participant::CPU)) lengths.push_back(c->GetResult(0).Length1);
        return std::make_pair(GameModeManager::GameModel->GetHills()[0].construction.hill_name, lengths);
    };
    const auto first = run();
    ASSERT_EQ(first.second.size(), 50u);
    for (float l : first.second) EXPECT_GT(l, 0);
    // The same hill again gives the same distances.
    std::vector<HillData> same{GameModeManager::GameModel->GetHills()[0]};
    ScoresGenerator::draw = [](float a, float b) { return 0.5f * (a + b); };
    GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0, &same);
    Loop().NewHillLoaded();
    Press();
    std::vector<float> again;
    for (const CompetitorMember* c : Match().GetPlayers())
        if (c->Is(Participant::CPU)) again.push_back(c->GetResult(0).Length1);
    EXPECT_EQ(again, first.second);
}

}  // namespace
