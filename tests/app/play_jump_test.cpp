// The first start's tutorial jump played through the real play scene with scripted touches: the
// competition loop starts the attempt, the jump lands and is scored into the player's result, and
// the tap on the ended jump hands the turn back to the loop. On the way the jumper's sensor reads
// the built hill: the in-run track under the skis and the crowd's loudness down the hill; every
// built hill has its wind flag, the scene holds the hint line and the log holds no error. At
// steady frames and on a slow, uneven device.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/weather/flag_controller.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/log_capture.h"
#include "ui/tutorial/hints_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

class PlayScene : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(PlayScene, TheTutorialJumpIsPlayedByTouchAndScored) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-play-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    LogCapture log;

    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frameSchedule = GetParam().schedule;
    options.frames = FramesFor(options.frameSchedule, 120);
    options.log = true;

    // The loop opens the attempt; give it the start delay before the push-off. Once the landed
    // jump has ended, its length is read and the turn handed back.
    std::optional<JumpDriver> driver;
    bool handedBack = false;
    float length = -1;
    State lastState = State::STATE_GATE;
    // Over the in-run at speed: the worst gap between the ski line and the direction of motion,
    // and whether the skis ever left the track.
    float worstSkiLine = 0;
    bool leftTrack = false;
    float loudest = 0;
    // Every hill the venue built stands with its wind flag.
    size_t builtHills = 0, flags = 0;
    // The first start reaches the play scene before any home screen: the scene holds the hint line
    // that the jump's advice goes to.
    bool hintLine = false;
    RunGame(options, [&] {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        ValuesMeter* meter = sjrb ? sjrb->GetComponent<ValuesMeter>() : nullptr;
        if (!sm || !meter || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        lastState = sm->GetCurrentState();
        if (handedBack) return false;
        if (lastState == State::STATE_SLIDE && meter->GetVelocity() > 10) {
            float gap = std::fmod(meter->GetRotationZEuler() - meter->GetVelocityAngle() + 540.0f, 360.0f) - 180.0f;
            worstSkiLine = std::max(worstSkiLine, std::abs(gap));
            leftTrack = leftTrack || !meter->IsTouchingTheGroundOrTrack();
        }
        loudest = std::max(loudest, meter->GetSoundScaler());
        if (!driver) {
            builtHills = HillOpened::hps.size();
            flags = GameObject::FindObjectsOfType<FlagController>(true).size();
            hintLine = HintsManager::Find() != nullptr;
            driver.emplace(JumpScript{
                .secondsAtGate = 2,
                .takeOffAt = HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x - 0.6f,
                .landingDue =
                    [](const Flight& f) {
                        return (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) && f.height < 3.0f;
                    },
            });
        }
        driver->Step(*sjrb);
        if (driver->Landed() && lastState == State::STATE_ENDED) {
            MatchModel* match = GameModeManager::GameModel->match.get();
            CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
            if (player && player->GetResultsCount() > 0) length = player->GetResult(0).Length1;
            JumpDriver::HandBack();
            handedBack = true;
        }
        return true;
    });
    std::filesystem::remove_all(folder);
    const bool scored = !log.LinesAfter("PLAYER JUMP: ").empty();

    EXPECT_TRUE(handedBack) << "stopped in state " << static_cast<int>(lastState);
    EXPECT_TRUE(scored);
    EXPECT_GT(length, 10.0f) << "distance " << length;
    EXPECT_LT(worstSkiLine, 3.0f);
    EXPECT_FALSE(leftTrack);
    EXPECT_GT(loudest, 0.3f);
    EXPECT_GT(builtHills, 0u);
    EXPECT_EQ(flags, builtHills);
    EXPECT_TRUE(hintLine);
    // From the first start to the scored jump, nothing the game asks for is missing.
    EXPECT_EQ(log.Lines(LogLevel::ERROR), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Schedules, PlayScene, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
