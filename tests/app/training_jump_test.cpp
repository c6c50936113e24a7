// Training jumps played through the real scenes: the first start's tutorial is left for the levels
// screen, whose wind panel sets the wind; the training game then opens the play scene, and the
// jump is played by scripted touches alone. The wind, the profile's easy mode and the counters of
// the played game are read from the running game. At steady frames and on a slow, uneven device.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/statistics_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"
#include "tests/support/frame_schedules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace {

// The tutorial's hill, which every first start has.
constexpr int Venue = 6;
constexpr int Hill = 2;
// The panel's direction 0 blows at 135 degrees: up against the jumper, the wind that carries most.
constexpr int HeadWind = 0;
constexpr float HeadWindAngle = 135;
constexpr int Seed = 11;

struct Training {
    float panelStrength = 0.1f;  // m/s; the panel's calmest wind
    bool easyMode = false;
    // Without a steering finger the air lifts the posture until the drag cuts the flight short.
    std::optional<float> steeredAngle = std::nullopt;
};

// A finger held through the flight at the angle the strong test jumper holds.
constexpr float SteeredAngle = -1;

struct Played {
    float length = -1;
    float minAngle = 360, maxAngle = 0;  // the wind the jumper felt through the attempt
    float minStrength = 10, maxStrength = 0;
    int hillJumps = -1;  // the stored counters once the jump has ended
    int statisticsJumps = -1;
};

enum class Step { TUTORIAL, LEVELS, PANEL, TRAINING };

Played PlayTraining(const Training& training, const FrameSchedule& schedule) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-training-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frameSchedule = schedule;
    options.frames = FramesFor(schedule, 120);

    Played played;
    Step step = Step::TUTORIAL;
    GameSettings* panel = nullptr;
    std::optional<JumpDriver> driver;
    bool leftGate = false;
    RunGame(options, [&] {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        const bool jumperInPlay = scene == ScenesNumeration::PlayScene && sjrb;
        switch (step) {
        case Step::TUTORIAL:
            if (!jumperInPlay) return true;
            GlobalVariables::SetTutorialSession(false);
            ProfileLoaded::Get().MSP.easy_mode = training.easyMode ? 1 : 0;
            ProfileLoaded::SaveSkiJumperDefault();
            ManageLevel::Find()->LoadLevelsLayout();
            step = Step::LEVELS;
            return true;
        case Step::LEVELS:
            if (scene != ScenesNumeration::LevelsScene) return true;
            panel = GameObject::Create("WindPanel")->AddComponent<GameSettings>();
            step = Step::PANEL;
            return true;
        case Step::PANEL:
            panel->iterator = HeadWind;
            panel->windStrength = training.panelStrength;
            panel->Refresh();
            GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, Venue, Hill);
            ManageLevel::Find()->LoadGameSceneProperties();
            step = Step::TRAINING;
            return true;
        case Step::TRAINING: break;
        }
        if (!jumperInPlay) return true;
        if (!driver) {
            // From here the winds' drift and the posture's lift draw the same numbers every run.
            CommonFunctions::SeedRandom(Seed);
            driver.emplace(JumpScript{
                .secondsAtGate = 2,
                .takeOffAt = HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x - 0.6f,
                .steeredAngle = training.steeredAngle,
                // Well after leaving the table, some 0.7 s before touchdown.
                .landingDue =
                    [](const Flight& f) { return f.airTime > 0.5f && f.sinking > 0 && f.height < 0.7f * f.sinking; },
            });
        }
        driver->Step(*sjrb);
        const WindGenerator* wind = sjrb->GetComponent<SkiJumperProperties>()->WindSource();
        played.minAngle = std::min(played.minAngle, wind->GetWindAngle());
        played.maxAngle = std::max(played.maxAngle, wind->GetWindAngle());
        played.minStrength = std::min(played.minStrength, wind->GetWindStrength());
        played.maxStrength = std::max(played.maxStrength, wind->GetWindStrength());
        // Lifting the steering finger may itself be the landing tap, so the end of the jump tells.
        const State state = sjrb->GetComponent<StateManager>()->GetCurrentState();
        leftGate = leftGate || state != State::STATE_GATE;
        if (!leftGate || state != State::STATE_ENDED) return true;
        MatchModel* match = GameModeManager::GameModel->match.get();
        CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
        if (player && player->GetResultsCount() > 0) played.length = player->GetResult(0).Length1;
        played.hillJumps = GlobalVariables::GetHillJumps(DataModel::HillType::BUILT_IN, Venue, Hill);
        played.statisticsJumps = StatisticsManager::GetJumpIterator();
        return false;
    });
    std::filesystem::remove_all(folder);
    return played;
}

class TrainingJump : public ::testing::TestWithParam<ScheduleCase> {
protected:
    Played Play(const Training& training) { return PlayTraining(training, GetParam().schedule); }
};

TEST_P(TrainingJump, AHeadWindSetOnThePanelCarriesTheJumpFartherAndDriftsWithinTheLock) {
    const Played calm = Play({.steeredAngle = SteeredAngle});
    const Played head = Play({.panelStrength = 2.0f, .steeredAngle = SteeredAngle});
    ASSERT_GT(calm.length, 10.0f);
    ASSERT_GT(head.length, 10.0f);
    // Near 6 m by the sport's wind compensation on this hill; the coarse steering of long frames
    // flies it a little less evenly.
    EXPECT_GT(head.length, calm.length + 4.0f) << calm.length << " m in calm air, " << head.length << " m";

    // Training locks the wind: within 2 degrees and 0.05 m/s of the panel's, and moving.
    EXPECT_GE(head.minAngle, HeadWindAngle - 2);
    EXPECT_LE(head.maxAngle, HeadWindAngle + 2);
    EXPECT_GE(head.minStrength, 2.0f - 0.05f);
    EXPECT_LE(head.maxStrength, 2.0f + 0.05f);
    EXPECT_GT(head.maxAngle - head.minAngle, 0.0f);
    EXPECT_GT(head.maxStrength - head.minStrength, 0.0f);

    // The jump is on the hill's counter and in the statistics.
    EXPECT_EQ(head.hillJumps, 1);
    EXPECT_EQ(head.statisticsJumps, 1);

    // With the seed fixed, the same scripted jump lands on the same centimetre.
    EXPECT_FLOAT_EQ(Play({.steeredAngle = SteeredAngle}).length, calm.length);
}

TEST_P(TrainingJump, TheProfilesEasyModeChangesTheJump) {
    const Played pro = Play({});
    const Played easy = Play({.easyMode = true});
    ASSERT_GT(pro.length, 10.0f);
    ASSERT_GT(easy.length, 10.0f);
    // Unsteered, the air lifts a pro jumper's posture into the drag; easy mode holds it flat.
    EXPECT_GT(easy.length, pro.length + 5.0f) << pro.length << " m pro, " << easy.length << " m easy";
}

INSTANTIATE_TEST_SUITE_P(Schedules, TrainingJump, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
