// The first start's tutorial jump at every frame length a device can give: steady frames of
// 1/120 s to 0.34 s, uneven frames and a long first frame. A learner who only reads the screen
// answers each card with the touches it asks for, and every card shows in its order, each at its
// place on the hill, down to a telemark landing on the slope and the closing panel.
#include "app/game_app.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/played_game.h"
#include "tests/support/tutorial_player.h"
#include "ui/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

StateManager* JumperStates() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    return body ? body->GetComponent<StateManager>() : nullptr;
}

State JumperState() {
    const StateManager* states = JumperStates();
    return states ? states->GetCurrentState() : State::STATE_GATE;
}

float PlayersFirstLength() {
    MatchModel* match = GameModeManager::GameModel ? GameModeManager::GameModel->match.get() : nullptr;
    CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
    return player && player->GetResultsCount() > 0 ? player->GetResult(0).Length1 : -1;
}

class FirstStartTutorial : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(FirstStartTutorial, ShowsEachCardInOrderDownToTheLanding) {
    PlayedGame game(0);
    game.options.frameSchedule = GetParam().schedule;
    game.options.frames = FramesFor(GetParam().schedule, 120);
    TutorialPlayer player;
    std::vector<State> statesAtCards;
    float length = -1;
    LandingType landing = LandingType::NULL_;
    RunGame(game.options, [&] {
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return true;
        player.Step([&](const std::string&) { statesAtCards.push_back(JumperState()); });
        if (JumperState() == State::STATE_ENDED && length < 0) {
            length = PlayersFirstLength();
            landing = JumperStates()->Landing;
        }
        return player.cards.empty() || player.cards.back() != TutorialManager::SummaryText;
    });
    EXPECT_EQ(player.cards, TutorialInstructions);
    EXPECT_EQ(statesAtCards, (std::vector<State>{State::STATE_GATE, State::STATE_INAIR, State::STATE_FLYING,
                                                 State::STATE_FLYING, State::STATE_FLYING, State::STATE_GATE}));
    EXPECT_GT(length, 10.0f);
    EXPECT_EQ(landing, LandingType::TELEMARK) << "the one landing tap came in time";
}

INSTANTIATE_TEST_SUITE_P(Schedules, FirstStartTutorial,
                         ::testing::Values(ScheduleCase{"Fixed1_120", FrameSchedule::Fixed(1.0f / 120)},
                                           SteadySchedule(), ScheduleCase{"Fixed0_1", FrameSchedule::Fixed(0.1f)},
                                           ScheduleCase{"Fixed0_2", FrameSchedule::Fixed(0.2f)},
                                           ScheduleCase{"Fixed0_34", FrameSchedule::Fixed(0.34f)},
                                           ScheduleCase{"Uneven1", FrameSchedule::Jittered(1.0f / 60, 0.25f, 1)},
                                           ScheduleCase{"Uneven2", FrameSchedule::Jittered(1.0f / 60, 0.25f, 2)},
                                           ScheduleCase{"Uneven3", FrameSchedule::Jittered(1.0f / 60, 0.25f, 3)},
                                           ScheduleCase{"LongFirstFrame",
                                                        FrameSchedule::Fixed(1.0f / 60).WithFirstFrame(1)}),
                         ScheduleCaseName);

}  // namespace
