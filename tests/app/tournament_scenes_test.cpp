// A tournament started from home by its card and played by taps to its end against the computer
// field of the built-in list: the play scene builds each of the five hills, the player's jumps are
// played by the competition touch script and rated by the competition, every computer's turn is
// passed by a tap on the overlay's go-on button, and a tap on the results scene hands over to the
// next hill. Beside the player fly the two test jumpers of the game's wind. At steady frames and
// on a slow, uneven device.
#include "competition/control/opponents_data.h"
#include "competition/control/result_manager.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/finder.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/simulation/simulation_controller.h"
#include "jumper/states/state_manager.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/tournament_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using MState = MatchState::State;

struct HillPlayed {
    std::vector<MState> states;
    int competitors = 0;
    int withBothJumps = 0;
    float playerLength1 = -1;
    float playerLength2 = -1;
    int playerPlace = 0;
    int testJumpers = 0;
    bool testJumpersLanded = false;
    bool controllerFound = false;
    bool warned = true;
    // Computers set aside at the series' start to jump only after the player's landing.
    int computersWaiting = -1;
};

class TournamentScenes : public InstalledGameTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(TournamentScenes, FiveHillsFromTheCardAgainstTheComputerFieldThroughThePlayScene) {
    options.frameSchedule = GetParam().schedule;
    options.frames = FramesFor(options.frameSchedule, 2000);

    std::vector<HillPlayed> hills;
    TournamentByTaps hand{.watch = [&](GameLoop&) {
        GameModel* game = GameModeManager::GameModel.get();
        MatchModel* match = game ? game->match.get() : nullptr;
        if (!match) return false;
        const size_t hill = match->Iterator.HillIterator;
        if (hills.size() <= hill) hills.resize(hill + 1);
        HillPlayed& played = hills[hill];
        const MState now = match->GetMatchState();
        // The previous hill's RESULTS holds until the loop opens the new hill.
        if (played.states.empty() && now == MState::RESULTS) return false;
        if (played.states.empty() || played.states.back() != now) {
            played.states.push_back(now);
            if (now == MState::SERIES1) {
                played.computersWaiting = 0;
                for (const CompetitorMember* c : match->GetPlayers())
                    if (c->Is(Participant::CPU) && c->matchState == MState::AFTERSERIES1) ++played.computersWaiting;
            }
        }
        if (GameObject* run = GameObject::Find("SIMULATION")) {
            const Simulation* simulation = run->GetComponent<Simulation>();
            played.testJumpers = std::max(played.testJumpers, simulation->Count());
            played.testJumpersLanded = played.testJumpersLanded || simulation->IsFinished();
        }
        played.controllerFound = played.controllerFound ||
                                 Finder::Get<SimulationController>(Finder::Object::SIMULATION_CONTROLLER) != nullptr;
        if (now != MState::RESULTS) return false;
        played.warned = ResultManager::simulationWarning;
        played.competitors = match->GetPlayersCount();
        played.withBothJumps = 0;
        for (const CompetitorMember* c : match->GetPlayers()) {
            const CompetitorResult r = c->GetResult(static_cast<int>(hill));
            if (r.Length1 >= 0 && r.Length2 >= 0) ++played.withBothJumps;
        }
        if (const CompetitorMember* player = OpponentsData::GetPlayer()) {
            played.playerLength1 = player->GetResult(static_cast<int>(hill)).Length1;
            played.playerLength2 = player->GetResult(static_cast<int>(hill)).Length2;
            played.playerPlace = player->GetPosition(static_cast<int>(hill));
        }
        return false;
    }};
    const std::shared_ptr<int> attempts = hand.attempts;
    EXPECT_EQ(PlayFromHome(options, {TapHomePath(HomePlayCard(1)), PlayTournamentByTaps(std::move(hand))}), 0u)
        << "the tournament did not reach its final results";
    ASSERT_EQ(hills.size(), 5u);
    EXPECT_EQ(*attempts, 10);
    for (size_t h = 0; h < hills.size(); ++h) {
        const HillPlayed& p = hills[h];
        EXPECT_EQ(p.states,
                  (std::vector<MState>{MState::SERIES1, MState::AFTERSERIES1, MState::SERIES2, MState::RESULTS}))
            << "hill " << h;
        EXPECT_EQ(p.competitors, 51) << "hill " << h;
        EXPECT_EQ(p.withBothJumps, 51) << "hill " << h;
        // Flown, not stopped at the table; the random wind can set a scripted jump down short of 10 m.
        EXPECT_GT(p.playerLength1, 5) << "hill " << h;
        EXPECT_GT(p.playerLength2, 5) << "hill " << h;
        EXPECT_GE(p.playerPlace, 1) << "hill " << h;
        // The play scene's pair of test jumpers flies beside the player, while the computer jumps
        // come from the hill's stored results, so the field carries no warning.
        EXPECT_EQ(p.testJumpers, 2) << "hill " << h;
        EXPECT_TRUE(p.testJumpersLanded) << "hill " << h;
        EXPECT_TRUE(p.controllerFound) << "hill " << h;
        EXPECT_FALSE(p.warned) << "hill " << h;
        // With stored results the computers jump in their turn instead of waiting for the player.
        EXPECT_EQ(p.computersWaiting, 0) << "hill " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Schedules, TournamentScenes, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
